#pragma once

#include <string>
#include <vector>

#include "exercises/6dates/parameters.h"
#include "exercises/6dates/rules.h"
#include "formats/result_records.h"
#include "runtime/run/tally.h"

namespace runtime {
class Legend;
}  // namespace runtime

namespace dates {

/// What one evaluated task says.
struct Verdict {
    double percentRight = 0;
    /// The rows judged right and wrong: the tally counts rows, a task's per cent is its points.
    int rightRows = 0;
    int wrongRows = 0;
    /// The demonstration is to come before the next task.
    bool demonstrationNext = false;
};

/// What values 11, 12 and 15 hold.
inline constexpr formats::DefinedValue windowStepValue = formats::value11;
inline constexpr formats::DefinedValue windowEndValue = formats::value12;
inline constexpr formats::DefinedValue demonstrationTime = formats::value15;

/// The lists and window moves of a run, from task to task, and the demonstrations shown; the tally of the task form
/// sums the rows, their per cents and their seconds.
class Account {
public:
    Account(const Parameters& parameters, int taskCount);

    /// Books task `taskNumber` (from 1), after or without a demonstration, and moves the window for the next task.
    Verdict evaluate(const std::vector<Row>& rows, int taskNumber, bool afterDemonstration, Window& window);
    /// A demonstration was shown for that long before page 2.
    void demonstrationShown(double seconds);

    /// The result values of the end that the legend gives beyond those that the tally stores. A run of one task is
    /// all second half, and the time per right row counts the demonstrations' seconds too.
    void legend(runtime::Legend& legend, const runtime::Tally& tally) const;
    /// The rows of the run: the "e" record counts them, not the tasks.
    int rowsDone() const { return taskCount_ * parameters_.rowsPerTask; }
    /// The lists: right flags and candidates per row, a demonstration letter per task, and where the window moves by
    /// itself a digit per task.
    formats::TaskLists lists() const;
    /// Tasks booked so far, for a cancel record.
    int tasksBooked() const { return tasksBooked_; }

private:
    const Parameters& parameters_;
    int taskCount_ = 0;
    int tasksBooked_ = 0;
    int windowEnd_ = formats::notMeasuredCount;
    int advances_ = 0;
    bool previousFirstRowOk_ = false;
    int demonstrations_ = 0;
    double demonstrationSeconds_ = 0;
    std::vector<int> rightFlags_;
    std::vector<int> candidates_;
    std::string demoList_;
    std::string advanceList_;
};

}  // namespace dates
