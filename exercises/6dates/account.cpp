#include "exercises/6dates/account.h"

#include <algorithm>

#include "base/number.h"
#include "runtime/run/ending.h"

namespace dates {

Account::Account(const Parameters& parameters, int taskCount) : parameters_(parameters), taskCount_(taskCount) {}

Verdict Account::evaluate(const std::vector<Row>& rows, int taskNumber, bool afterDemonstration, Window& window) {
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
    return {.percentRight = percent,
            .rightRows = right,
            .wrongRows = count - right,
            .demonstrationNext = parameters_.has(Mode::DemoRepeat) && percent <= parameters_.repeatPercent};
}

void Account::demonstrationShown(double seconds) {
    ++demonstrations_;
    demonstrationSeconds_ += seconds;
}

void Account::legend(runtime::Legend& legend, const runtime::Tally& tally) const {
    const runtime::Totals& all = tally.all();
    if (all.tasks == 0) {
        // Nothing was asked: the score and the mean time are 0.
        legend.setScore(0);
        legend.setMeanTime(0);
    } else if (!tally.halves()) {
        legend.setHalfScores(formats::notMeasured, all.points / all.tasks);
    }
    legend.setTimePerRight(all.right > 0
                               ? std::min(runtime::longestStoredTime, (all.seconds + demonstrationSeconds_) / all.right)
                               : formats::notMeasured);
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
