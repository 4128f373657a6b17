#pragma once

#include <string>
#include <vector>

#include "exercises/6dates/parameters.h"
#include "exercises/6dates/rules.h"
#include "formats/result_records.h"

namespace dates {

/// What one evaluated task says.
struct Verdict {
    double percentRight = 0;
    /// The demonstration is to come before the next task.
    bool demonstrationNext = false;
};

/// The sums, lists and window moves of a run, from task to task.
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

    /// The result values of the end. An empty half, as in a run of one task, is not measured.
    void fill(formats::GeneralResultRecord& record) const;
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
