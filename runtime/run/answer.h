#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/run/session.h"
#include "runtime/run/tally.h"

namespace runtime {

/// An event that an answer adds to the lines of events, such as the client's answer to an offer made with the task.
struct TaskEvent {
    std::string_view code;
    std::string text;
    int number = 0;
};

/// The precision in which the list of times writes a task's number.
enum class ListedForm { Single, Full };

/// A task as the form has judged it: what the tally counts of it and what the result's lists keep.
struct Answer {
    bool right = false;
    /// The entry of the list of values: 1 for a right answer and 0 for a wrong one, unless given.
    std::optional<int> value = {};
    /// The task has no entry in the list of values, for a run that keeps only other lists.
    bool valueListed = true;
    /// For the tasks that one answer judges together, such as the words of a list recalled in one typed text: their
    /// entries in the list of values, in place of `value`. The tasks done that a cancel record names stay as they
    /// were.
    std::vector<int> values = {};
    std::optional<int> item = {};
    /// The exercise's own measure of the task, and the helps it took.
    double points = 0;
    int helps = 0;
    /// The exercise's counts of the task beyond these.
    Counts counts = {};
    /// For a task of several answers: how many were right and wrong, in place of the verdict's one.
    std::optional<int> rightCount = {};
    std::optional<int> wrongCount = {};
    /// The characters that the help and level texts keep of the task.
    std::optional<char> helpMark = {};
    std::string levelMark = {};
    /// The list of values has it without the blank that stands before a number.
    bool withoutBlank = false;
    /// Seconds that the form measured itself, such as from the first move to the last, in place of those of the
    /// answer clock; kept as the plan keeps seconds.
    std::optional<double> seconds = {};
    /// The list of times has the seconds rounded to so many places; the tally keeps them as measured.
    std::optional<int> listedDecimals = {};
    /// What the list of times has for the task where it keeps another measure than the seconds, such as a deviation.
    std::optional<double> listedTime = {};
    /// How the list of times writes the number it has for the task: in single precision, as measured times are, or
    /// in full, as a mean distance is that a record's value also holds.
    ListedForm listedForm = ListedForm::Single;
    /// A faster answer counts as taking this long, in the tally and the list alike.
    double leastSeconds = 0;
    /// Seconds that the task counts in place of those measured, at full precision in the tally and the list alike:
    /// as the display time of a target that got no reaction.
    std::optional<double> countedSeconds = {};
    /// The entry stands for a block of tasks, which the tally has counted one by one: the tally is left alone, and a
    /// cancel record names so many tasks done from now on.
    std::optional<int> blocksDone = {};
    /// Added to the lines of events after the task's entries.
    std::optional<TaskEvent> event = {};
};

/// Books a judged task: counts it in `tally` and adds it to the result's lists, which a cancel record then names.
/// Returns the seconds that it counts. A task form books through its own answer(), which also stops its clock; this
/// is for a run that judges its tasks without one, such as one that asks several questions about each scene.
double answer(Session& session, Tally& tally, const Answer& judged);

}  // namespace runtime
