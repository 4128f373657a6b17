#include "exercises/6dates/account.h"

#include <algorithm>

#include "base/number.h"

namespace dates {

Account::Account(const Parameters& parameters, int taskCount)
    : parameters_(parameters), rowsPerTask_(std::max(1, parameters.rowsPerTask)) {
    setTaskCount(taskCount);
}

void Account::setTaskCount(int taskCount) {
    taskCount_ = taskCount;
    halfTasks_ = static_cast<int>(base::roundHalfEven(taskCount / 2.0));
}

Verdict Account::evaluate(const std::vector<Row>& rows, int taskNumber, double seconds, bool afterDemonstration,
                          Window& window) {
    totalTime_ += seconds;
    windowEnd_ = window.skip + parameters_.rowsPerTask;
    const int skip = window.skip;
    const bool firstOk = !rows.empty() && rows[0].ok;
    const bool secondOk = rows.size() > 1 && rows[1].ok;
    if (parameters_.adaptive) {
        const bool advanced = firstOk && (secondOk || previousFirstRowOk_);
        if (advanced) ++window.skip;
        advanceList_ += advanced ? "1" : "0";
        advances_ += advanced ? 1 : 0;
    } else {
        window.skip += parameters_.windowStep;
    }
    previousFirstRowOk_ = firstOk;

    int right = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        right += rows[r].ok ? 1 : 0;
        rightFlags_.push_back(rows[r].ok ? 1 : 0);
        candidates_.push_back(static_cast<int>(r) + 1 + skip);
    }
    demoList_ += afterDemonstration ? "a" : "-";
    tasksBooked_ = taskNumber;
    const int count = static_cast<int>(rows.size());
    const double percent = count == 0 ? 0.0 : right * 100.0 / count;
    totalRight_ += right;
    totalWrong_ += count - right;
    if (taskNumber <= halfTasks_) {
        halfWrong_ = totalWrong_;
        halfTime_ = totalTime_;
        firstHalfPercent_ += percent;
    } else {
        secondHalfPercent_ += percent;
    }
    return {.percentRight = percent,
            .demonstrationNext = parameters_.has(Mode::DemoRepeat) && percent <= parameters_.repeatPercent};
}

void Account::demonstrationShown(double seconds) {
    ++demonstrations_;
    demonstrationSeconds_ += seconds;
}

void Account::legend(runtime::Legend& legend) const {
    const int tasks = std::max(1, taskCount_);
    const int secondHalf = taskCount_ - halfTasks_;
    legend.setScore((firstHalfPercent_ + secondHalfPercent_) / tasks);
    legend.setHalfScores(halfTasks_ > 0 ? firstHalfPercent_ / halfTasks_ : formats::notMeasured,
                         secondHalf > 0 ? secondHalfPercent_ / secondHalf : formats::notMeasured);
    legend.setHalfTimes(
        halfTasks_ > 0 ? halfTime_ / (halfTasks_ * rowsPerTask_) : formats::notMeasuredReal,
        secondHalf > 0 ? (totalTime_ - halfTime_) / (secondHalf * rowsPerTask_) : formats::notMeasuredReal);
    legend.setMeanTime(std::min(9999.0, totalTime_ / (tasks * rowsPerTask_)));
    legend.setTimePerRight(totalRight_ > 0 ? std::min(9999.0, (totalTime_ + demonstrationSeconds_) / totalRight_)
                                           : formats::notMeasured);
    legend.setCounts(totalRight_, totalWrong_);
    legend.setFirstHalfWrong(halfWrong_);
    legend.setHelpCount(demonstrations_);
    legend.set(windowStepValue, parameters_.windowStep);
    legend.set(windowEndValue, windowEnd_);
    legend.set(demonstrationTime, demonstrationSeconds_);
    legend.setLevel(parameters_.adaptive ? advances_ : formats::notMeasured);
}

formats::TaskLists Account::lists() const {
    formats::TaskLists lists{.values = rightFlags_, .items = candidates_, .helpText = demoList_};
    if (parameters_.adaptive) lists.levelText = advanceList_;
    return lists;
}

}  // namespace dates
