#include "exercises/6shortcut/score.h"

#include <algorithm>

namespace shortcut {
namespace {

constexpr double longestMeanTime = 9999;

}  // namespace

void storeLegend(runtime::Legend& legend, const Sums& sums, int taskCount) {
    if (taskCount <= 0) return;
    const double n = taskCount;
    legend.setScore(sums.detour / n);
    legend.setMeanTime(std::min(longestMeanTime, sums.seconds / n));
    if (!sums.halfTaken) return;
    const double firstHalf = n / 2;
    const double secondHalf = n - firstHalf;
    legend.setHalfScores(sums.detourAtHalf / firstHalf, (sums.detour - sums.detourAtHalf) / secondHalf);
    legend.setHalfTimes(sums.secondsAtHalf / firstHalf, (sums.seconds - sums.secondsAtHalf) / secondHalf);
}

}  // namespace shortcut
