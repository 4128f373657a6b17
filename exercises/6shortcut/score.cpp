#include "exercises/6shortcut/score.h"

#include <algorithm>

#include "runtime/run/ending.h"

namespace shortcut {
namespace {

constexpr double longestMeanTime = 9999;

}  // namespace

void storeLegend(runtime::Legend& legend, const runtime::Tally& tally, int taskCount) {
    if (taskCount <= 0) return;
    const double n = taskCount;
    const runtime::Totals& all = tally.all();
    legend.setScore(all.points / n);
    legend.setMeanTime(std::min(longestMeanTime, all.seconds / n));
    const auto halves = tally.halves();
    if (taskCount % 2 != 0 || !halves) {
        // Only an even count has a task that ends the first half: the first half holds none, with no score and a
        // mean time of 0, and the second half holds every task.
        legend.setHalfScores(legend.stored().firstHalfScore, all.points / n);
        legend.setHalfTimes(0, all.seconds / n);
        return;
    }
    const double firstHalf = n / 2;
    const double secondHalf = n - firstHalf;
    legend.setHalfScores(halves->first.points / firstHalf, halves->second.points / secondHalf);
    legend.setHalfTimes(halves->first.seconds / firstHalf, halves->second.seconds / secondHalf);
}

}  // namespace shortcut
