#include "exercises/6hue/score.h"

#include <algorithm>

#include "runtime/run/result_plan.h"
#include "runtime/run/tally.h"

namespace hue {
namespace {

/// Each half of a block starts with 50 points and gains 20 for each right answer; each whole number of the
/// alternative's seconds per point costs one.
constexpr runtime::PointsRule selectionPoints{
    .start = 100, .perRight = 20, .wholeTimePoints = true, .halves = runtime::PointsRule::Halves::Sum};

/// The feedback window's lines for the last block: heading, measure, praise, right of total, mean time, score and
/// comparison. A run of several blocks adds the feedback file.
constexpr base::Flags<formats::ResultLine> lastBlockLines{
    formats::ResultLine::Heading,      formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
    formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime,      formats::ResultLine::Score,
    formats::ResultLine::Comparison};

}  // namespace

constexpr runtime::ResultPlan selectionPlan{
    .definition = 1,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution},
    .lines = lastBlockLines,
    .seconds = runtime::StoredSeconds::Single,
    .points = selectionPoints,
};

void storeBlockLegend(runtime::Legend& legend, const runtime::Tally& tally, double secondsPerPoint, int taskCount,
                      const std::string& scoreUnit) {
    legend.setScoreLabel(scoreUnit);
    if (taskCount <= 0) return;
    const auto capped = [](double seconds) { return std::min(seconds, runtime::longestStoredTime); };
    // Each half's mean time divides by the tasks that half holds: the first those up to half the block, the second
    // the rest.
    const double allSeconds = tally.all().seconds;
    const int allTasks = tally.all().tasks;
    if (const auto halves = tally.halves()) {
        const int firstTasks = halves->first.tasks;
        legend.setHalfTimes(capped(halves->first.seconds / firstTasks),
                            capped((allSeconds - halves->first.seconds) / (allTasks - firstTasks)));
        return;
    }
    // An empty first half counts as its base of points, and its values stay unmeasured.
    const double base = selectionPoints.start / 2;
    const double second = base + selectionPoints.points(tally.all(), secondsPerPoint);
    legend.setHalfScores(formats::notMeasured, second);
    legend.setScore(base + second);
    legend.setFirstHalfWrong(formats::notMeasured);
    if (allTasks > 0) legend.setHalfTimes(formats::notMeasuredReal, capped(allSeconds / allTasks));
}

}  // namespace hue
