#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/session.h"

/// Filling the run's record, and writing "R.DAT" and "FB.DAT" from it.
namespace runtime {

/// Notes the feedback of this run: those of the kinds that the exercise can give which the settings ask for.
void noteFeedback(Session& session, base::Flags<formats::Feedback> given);

/// Notes that the run adapts its difficulty, and starts the list of levels.
void noteAdaptive(Session& session);

/// Notes the variant that the client or the settings chose at the start.
void noteVariant(Session& session, int variant);
/// Notes the option word as soon as it is read, or anew where it also records what the client chose at the start: a
/// cancel record for a fault found later in the reading then holds it.
void noteModeWord(Session& session, int modeWord);
/// Notes a variant letter that is not that of a variant's number, such as that of a currency or of a kind of task.
void noteVariantLetter(Session& session, std::string letter);
/// Notes that the start offers a practice or a demonstration (`offer`), or that the client has taken it.
void noteOffer(Session& session, formats::RunState offer);
void noteOfferTaken(Session& session, formats::RunState offer);

/// What the lists keep of one task. A list that is never given an entry is not written.
struct TaskEntry {
    int value = 0;
    /// The task has no entry in the list of values, for a run that keeps only other lists.
    bool valueListed = true;
    std::optional<double> seconds = {};
    std::optional<int> item = {};
    /// Added to the help and the level text, where the run keeps them.
    std::optional<char> helpMark = {};
    std::string levelMark = {};
    /// The list of values has it without the blank that stands before a number.
    bool withoutBlank = false;
    /// The list of times has it at the full precision of a double.
    bool timeInFull = false;
};

/// Adds the current task to the lists and counts it as done for a cancel record.
void recordTask(Session& session, const TaskEntry& entry);

/// Adds the entries of several tasks that one answer has judged together, such as the words of a list recalled in one
/// typed text. The tasks done that a cancel record names stay as they were.
void recordJudgedTogether(Session& session, std::span<const TaskEntry> entries);

/// For a run that keeps its own lists, as the full-screen programs do: the lists and the tasks done so far, which a
/// cancel record and the result then name.
void noteProgress(Session& session, const formats::TaskCountRecord& soFar);

/// The tasks done that a cancel record names, for a run that counts them in its own way, such as in blocks.
void noteTasksDone(Session& session, int tasksDone);

/// What the record holds so far, for a program that shows it or passes it on.
const formats::GeneralResultRecord& recordSoFar(const Session& session);

/// Forgets the recorded tasks, for a new phase.
void clearTasks(Session& session);

/// The events that the runtime itself notes. Exercises have further codes of their own.
namespace event {
inline constexpr std::string_view repeatAnswer = "2";
inline constexpr std::string_view demonstrationOnly = "3";
inline constexpr std::string_view demonstrationAnswer = "5";
}  // namespace event

/// Notes an event with the time of day, if the settings ask for events and fewer than the profile allows are waiting.
void addTaskLine(Session& session, std::string_view code, std::string_view text, int number);

/// Writes the result of a phase that has run past its last task, and the waiting events.
void writeRdatOk(Session& session);
/// The same for an exercise that counts its tasks in its own way, and has set general.taskNo itself.
void writeRdatOk(Session& session, int tasksDone);

/// Writes the events that have come since the result was written.
void flushTaskLines(Session& session);

/// How the event line of a run that only showed its demonstration is written.
struct DemoOnlyLine {
    /// The number that the line carries in place of the demonstration's seconds.
    std::optional<int> number = {};
    /// The line is written whatever the settings say about event lines, quoted and on one line with the record "i",
    /// and without the events noted before.
    bool always = false;
};

/// The result of a run that only showed its demonstration.
void writeDemoOnlyResult(Session& session, const DemoOnlyLine& line = {});

/// Writes the lines for the main program's feedback window.
void writeFeedbackFile(const Session& session, const std::vector<std::string>& lines);

/// The client gives up: writes the cancel record, behind the result if there is one, and ends the program.
[[noreturn]] void writerdatcancel(Session& session);

/// Writes the cancel record of a run that has failed. A second failure is not reported.
bool tryWriteCancelRecord(Session& session);

}  // namespace runtime
