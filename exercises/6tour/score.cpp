#include "exercises/6tour/score.h"

#include <algorithm>

#include "runtime/run/ending.h"

namespace tour {

// The score is a share of segments, not of tasks, and the halves' times are seconds per segment; the time per
// right answer would be per matched segment, which the run does not state.
void storeLegend(runtime::Legend& legend, const Outcome& outcome) {
    const auto percent = [](const runtime::Totals& part) {
        const double all = part.counts[segments];
        return all > 0 ? static_cast<double>(static_cast<float>(part.right * 100) / static_cast<float>(all)) : 0.0;
    };
    const runtime::Totals& all = outcome.tally.all();
    legend.setScore(percent(all));
    legend.setTimePerRight(formats::notMeasured);
    const auto halves = outcome.tally.halves();
    // A run of one task is all second half.
    const runtime::Totals second = halves ? halves->second : all;
    const double secondSegments = second.counts[segments];
    const double secondScore = secondSegments > 0 ? percent(second) : legend.stored().secondHalfScore;
    const double secondTime = secondSegments > 0 ? second.seconds / secondSegments : legend.stored().secondHalfTime;
    if (halves) {
        const double firstSegments = halves->first.counts[segments];
        legend.set(halfMatches, halves->first.right);
        legend.setHalfScores(percent(halves->first), secondScore);
        legend.setHalfTimes(firstSegments > 0 ? halves->first.seconds / firstSegments : 0, secondTime);
    } else {
        // Its first half stays unmeasured.
        legend.set(halfMatches, 0);
        legend.setHalfScores(legend.stored().firstHalfScore, secondScore);
        legend.setHalfTimes(legend.stored().firstHalfTime, secondTime);
    }
    legend.set(crossings, outcome.crossings);
    if (outcome.level) legend.setLevel(*outcome.level);
}

}  // namespace tour
