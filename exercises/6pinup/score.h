#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/run/tally.h"

namespace runtime {
struct PointsRule;
struct ResultPlan;
}  // namespace runtime

/// The score of a run of map tasks. In the tally a task's points are its per cent of right tags, and each tag is an
/// answer, right or wrong (a tag left in the column is wrong).
namespace pinup {

/// Everyone starts with 100 points, less a point for each whole minute of demonstration; a task earns a fifth of its
/// per cent, and the alternative's seconds per point cost a point. The first half starts with half the points, and the
/// second gets what the first leaves.
extern const runtime::PointsRule pointsRule;

/// What the values without a usual meaning hold in this program's results.
inline constexpr formats::DefinedValue demoSecondsSpent = formats::value15;
inline constexpr formats::DefinedValue demoSecondsAllowed = formats::value28;
inline constexpr formats::DefinedValue tagsShown = formats::value27;

extern const runtime::ResultPlan resultPlan;

/// The demonstration's whole minutes, nearest (halves to even), none for a demonstration that never ran.
int demoMinutes(double demoSeconds);
double startPoints(double demoSeconds);

/// One scored task.
runtime::Totals taskTotals(int rightTags, int tagCount, double seconds);

/// The lines of "FB.DAT": the mean per cent in the exercise's line, and the demonstration's seconds if it ran.
std::vector<std::string> feedbackLines(std::string_view percentLine, std::string_view demoLine, double meanPercent,
                                       double demoSeconds);

}  // namespace pinup
