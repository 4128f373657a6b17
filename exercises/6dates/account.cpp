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

void Account::fill(formats::GeneralResultRecord& record) const {
    const int tasks = std::max(1, taskCount_);
    const int secondHalf = taskCount_ - halfTasks_;
    record.score = (firstHalfPercent_ + secondHalfPercent_) / tasks;
    record.firstHalfScore = halfTasks_ > 0 ? firstHalfPercent_ / halfTasks_ : formats::notMeasured;
    record.secondHalfScore = secondHalf > 0 ? secondHalfPercent_ / secondHalf : formats::notMeasured;
    record.firstHalfTime = halfTasks_ > 0 ? halfTime_ / (halfTasks_ * rowsPerTask_) : formats::notMeasuredReal;
    record.secondHalfTime =
        secondHalf > 0 ? (totalTime_ - halfTime_) / (secondHalf * rowsPerTask_) : formats::notMeasuredReal;
    record.meanTime = std::min(9999.0, totalTime_ / (tasks * rowsPerTask_));
    record.timePerRight = formats::notMeasured;
    if (totalRight_ > 0) record.timePerRight = std::min(9999.0, (totalTime_ + demonstrationSeconds_) / totalRight_);
    record.rightCount = totalRight_;
    record.wrongCount = totalWrong_;
    record.firstHalfWrongCount = halfWrong_;
    record.helpCount = demonstrations_;
    record.count2 = parameters_.windowStep;
    record.count3 = windowEnd_;
    record.real3 = demonstrationSeconds_;
    record.taskNo = taskCount_ * parameters_.rowsPerTask + 1;
    record.level = parameters_.adaptive ? advances_ : formats::notMeasured;
}

formats::TaskLists Account::lists() const {
    formats::TaskLists lists{.values = rightFlags_, .items = candidates_, .helpText = demoList_};
    if (parameters_.adaptive) lists.levelText = advanceList_;
    return lists;
}

}  // namespace dates
