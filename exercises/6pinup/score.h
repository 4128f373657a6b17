#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/result_plan.h"
#include "runtime/tally.h"

/// The score of a run of map tasks. In the tally a task's points are its per cent of right tags, and each tag is an
/// answer, right or wrong (a tag left in the column is wrong).
namespace pinup {

/// Everyone starts with 100 points, less a point for each whole minute of demonstration; a task earns a fifth of its
/// per cent, and the alternative's seconds per point cost a point. The first half starts with half the points, and the
/// second gets what the first leaves.
inline constexpr runtime::PointsRule pointsRule{.tallyPointsPerPoint = 5,
                                                .halves = runtime::PointsRule::Halves::Remainder};

/// What the values without a usual meaning hold in this program's results.
inline constexpr formats::DefinedValue demoSecondsSpent = formats::value15;
inline constexpr formats::DefinedValue demoSecondsAllowed = formats::value28;
inline constexpr formats::DefinedValue tagsShown = formats::value27;

inline constexpr runtime::ResultPlan resultPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::FinalResult},
    .input = runtime::Input::Mouse,
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::MeanTime, formats::ResultLine::Score},
    .points = pointsRule,
    .shortRunIsSecondHalf = true,
    // The start form notes the mouse bit once the alternative is known to be one of this program's.
    .noted = {.states = runtime::RecordStep::Loaded},
};

/// The demonstration's whole minutes, nearest (halves to even), none for a demonstration that never ran.
int demoMinutes(double demoSeconds);
double startPoints(double demoSeconds);

/// One scored task.
runtime::Totals taskTotals(int rightTags, int tagCount, double seconds);

/// The lines of "FB.DAT": the mean per cent in the exercise's line, and the demonstration's seconds if it ran.
std::vector<std::string> feedbackLines(std::string_view percentLine, std::string_view demoLine, double meanPercent,
                                       double demoSeconds);

}  // namespace pinup
