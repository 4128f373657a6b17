#include "exercises/6tour/score.h"

#include <algorithm>

namespace tour {

void storeLegend(runtime::Legend& legend, const Sums& sums, int taskCount) {
    const auto percent = [](int matches, int segments) {
        return segments > 0 ? static_cast<double>(static_cast<float>(matches * 100) / segments) : 0.0;
    };
    legend.setScore(percent(sums.matches, sums.segments));
    legend.setCounts(sums.matches, sums.misses);
    legend.set(halfMatches, sums.halfMatches);
    legend.set(crossings, sums.crossings);
    if (taskCount > 0) legend.setMeanTime(std::min(9999.0, sums.seconds / taskCount));
    const int secondSegments = sums.segments - sums.halfSegments;
    const double secondScore =
        secondSegments > 0 ? percent(sums.matches - sums.halfMatches, secondSegments) : legend.stored().secondHalfScore;
    const double secondTime =
        secondSegments > 0 ? (sums.seconds - sums.halfSeconds) / secondSegments : legend.stored().secondHalfTime;
    if (sums.halfTaken) {
        legend.setHalfScores(percent(sums.halfMatches, sums.halfSegments), secondScore);
        legend.setFirstHalfWrong(sums.halfMisses);
        legend.setHalfTimes(sums.halfSegments > 0 ? sums.halfSeconds / sums.halfSegments : 0, secondTime);
    } else {
        // A run of one task has no first half: its values stay unmeasured.
        legend.setHalfScores(legend.stored().firstHalfScore, secondScore);
        legend.setHalfTimes(legend.stored().firstHalfTime, secondTime);
    }
    if (sums.level) legend.setLevel(*sums.level);
}

}  // namespace tour
