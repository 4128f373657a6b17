#pragma once

#include <string>
#include <vector>

#include "exercises/6dates/parameters.h"
#include "exercises/6dates/rules.h"
#include "formats/result_records.h"
#include "runtime/result_plan.h"

namespace dates {

/// What one evaluated task says.
struct Verdict {
    double percentRight = 0;
    /// The demonstration is to come before the next task.
    bool demonstrationNext = false;
};

/// The sums, lists and window moves of a run, from task to task.
/// What values 11, 12 and 15 hold.
inline constexpr formats::DefinedValue windowStepValue = formats::value11;
inline constexpr formats::DefinedValue windowEndValue = formats::value12;
inline constexpr formats::DefinedValue demonstrationTime = formats::value15;

class Account {
public:
    Account(const Parameters& parameters, int taskCount);

    /// Also after an accepted offer has changed the number of tasks: the halves follow it.
    void setTaskCount(int taskCount);
    int taskCount() const { return taskCount_; }
    int halfTasks() const { return halfTasks_; }

    /// Books task `taskNumber` (from 1), answered in `seconds`, after or without a demonstration, and moves the
    /// window for the next task.
    Verdict evaluate(const std::vector<Row>& rows, int taskNumber, double seconds, bool afterDemonstration,
                     Window& window);
    /// A demonstration was shown for that long before page 2.
    void demonstrationShown(double seconds);

    /// The result values of the end that the legend gives. An empty half, as in a run of one task, is not measured.
    void legend(runtime::Legend& legend) const;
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
    int halfTasks_ = 0;
    int rowsPerTask_ = 1;
    int tasksBooked_ = 0;
    int totalRight_ = 0;
    int totalWrong_ = 0;
    int halfWrong_ = formats::notMeasured;
    double firstHalfPercent_ = 0;
    double secondHalfPercent_ = 0;
    double totalTime_ = 0;
    double halfTime_ = 0;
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
