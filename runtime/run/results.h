#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/run/session.h"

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

/// For a run that keeps its own lists, as the full-screen programs do: the lists and the tasks done so far, which a
/// cancel record and the result then name.
void noteProgress(Session& session, const formats::TaskCountRecord& soFar);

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

/// Notes the client's answer to an offer that is no task, such as that of a demonstration or of a repeat, as an event
/// with the answer's letter and the time of day, if the settings ask for events. An answer to a task notes its event
/// through its Answer.
void noteOfferAnswer(Session& session, std::string_view code, bool yes, int number);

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

/// Writes the cancel record of a run that has failed, unless the profile writes none for a run without its settings
/// and they were never read. A second failure is not reported. Whether a record was written.
bool tryWriteCancelRecord(Session& session);

}  // namespace runtime
