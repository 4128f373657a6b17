#include "exercises/6grid/score.h"

#include <algorithm>

#include "runtime/run/result_plan.h"
#include "runtime/run/session.h"
#include "runtime/run/tally.h"

namespace grid {

bool showsResult(const runtime::Session& session) {
    return session.settings.feedbackFlags.hasAny(onScreenResult);
}

runtime::ResultPlan resultPlan(const runtime::Session& session, const Parameters& parameters) {
    using formats::Feedback;
    using formats::ResultLine;
    const bool blocks = parameters.blockCount() > 1;
    runtime::ResultPlan plan{
        .definition = 16,
        .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
        .feedback =
            blocks ? base::Flags<Feedback>{Feedback::SuccessSound}
                   : base::Flags<Feedback>{Feedback::SuccessSound, Feedback::FinalResult, Feedback::FinalComparison},
        .lines = blocks ? base::Flags<ResultLine>{ResultLine::Heading}
                        : base::Flags<ResultLine>{ResultLine::Heading, ResultLine::NameOfMeasure, ResultLine::Praise,
                                                  ResultLine::WrongCounts, ResultLine::Score, ResultLine::Comparison},
        .seconds = runtime::StoredSeconds::Single,
    };
    // Any of the on-screen kinds switches all four on.
    if (showsResult(session)) plan.feedbackAlways = onScreenResult;
    return plan;
}

void storeBlock(runtime::Legend& legend, const Parameters& parameters, const runtime::Tally& tally) {
    const runtime::Totals& all = tally.all();
    const auto targets = [](const runtime::Totals& totals) {
        return static_cast<int>(totals.counts[cellsToMarkCount]);
    };
    const double penalty = parameters.errorPenalty;
    legend.setScore(timePerTarget(all, penalty));
    legend.setMeanTime(targets(all) > 0 ? std::min(all.seconds / targets(all), runtime::longestStoredTime)
                                        : formats::notMeasured);
    legend.set(cellsShown, parameters.cellCount() * all.tasks);
    legend.set(cellsToMark, targets(all));

    // Without a first half, as in a block of one grid, the second half is the whole block.
    const auto halves = tally.halves();
    runtime::Totals second = all;
    if (halves) {
        const runtime::Totals& first = halves->first;
        second.seconds -= first.seconds;
        second.wrong -= first.wrong;
        second.counts += runtime::Counts{{cellsToMarkCount, -first.counts[cellsToMarkCount]}};
        legend.set(firstHalfCellsToMark, targets(first));
        legend.set(firstHalfRightMarks, first.right);
        legend.setHalfScores(timePerTarget(first, penalty), timePerTarget(second, penalty));
        legend.setHalfTimes(first.seconds, second.seconds);
    } else {
        legend.setHalfScores(legend.stored().firstHalfScore, timePerTarget(second, penalty));
        legend.setHalfTimes(legend.stored().firstHalfTime, second.seconds);
    }
    if (parameters.blockCount() > 1) legend.setLines({formats::ResultLine::Heading});
}

}  // namespace grid
