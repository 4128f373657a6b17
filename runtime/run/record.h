#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/run/session.h"

namespace runtime {

/// The record of the run, which only the runtime writes: an exercise books its tasks with answer(), names what its
/// run decides in the plan and the run's facts, and sets the legend's values at the end. Nothing outside runtime/
/// includes this header.
Results& record(Session& session);
const Results& record(const Session& session);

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

/// The tasks done that a cancel record names, for a run that counts them in its own way, such as in blocks.
void noteTasksDone(Session& session, int tasksDone);

/// Notes an event with the time of day, if the settings ask for events and fewer than the profile allows are waiting.
void addTaskLine(Session& session, std::string_view code, std::string_view text, int number);

}  // namespace runtime
