#include "exercises/6hue/score.h"

#include <algorithm>

#include "runtime/tally.h"

namespace hue {

void storeBlockLegend(runtime::Legend& legend, const runtime::Tally& tally, double secondsPerPoint, int taskCount,
                      const std::string& scoreUnit) {
    legend.setScoreLabel(scoreUnit);
    if (taskCount <= 0) return;
    const auto capped = [](double seconds) { return std::min(seconds, runtime::longestStoredTime); };
    const double halfTasks = taskCount / 2.0;
    const double allSeconds = tally.all().seconds;
    if (const auto halves = tally.halves()) {
        legend.setHalfTimes(capped(halves->first.seconds / halfTasks),
                            capped((allSeconds - halves->first.seconds) / (taskCount - halfTasks)));
        return;
    }
    // An empty first half counts as its base of points, and its values stay unmeasured.
    const double base = selectionPoints.start / 2;
    const double second = base + selectionPoints.points(tally.all(), secondsPerPoint);
    legend.setHalfScores(formats::notMeasured, second);
    legend.setScore(base + second);
    legend.setFirstHalfWrong(formats::notMeasured);
    legend.setHalfTimes(formats::notMeasuredReal, capped(allSeconds / (taskCount - halfTasks)));
}

}  // namespace hue
