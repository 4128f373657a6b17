#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/run/tally.h"

namespace runtime {
struct ResultPlan;
}  // namespace runtime

/// The score of a run of drop tasks. In the tally a task's points are its per cent of right rows, and each row is an
/// answer, right or wrong.
namespace addup {

/// What the values without a usual meaning hold in this program's results.
inline constexpr formats::DefinedValue rowsPerTask = formats::value10;
inline constexpr formats::DefinedValue smallestNumber = formats::value11;
inline constexpr formats::DefinedValue largestNumber = formats::value12;
inline constexpr formats::DefinedValue demoSecondsSpent = formats::value15;
inline constexpr formats::DefinedValue rowsShown = formats::value27;
inline constexpr formats::DefinedValue demoSecondsAllowed = formats::value28;

extern const runtime::ResultPlan resultPlan;

/// The demonstration's minutes, to the fraction; none for a demonstration that was not offered or not taken.
double demoMinutes(double demoSeconds);

/// 100 points to start with and a fifth of each task's per cent; the seconds per point and every minute of
/// demonstration cost a point each.
double runScore(const runtime::Totals& totals, double secondsPerPoint, double demoMinutes);
/// The first half's score: the run's score at its last task, less the half of the start that the second half has and
/// half the demonstration minutes.
double firstHalfScore(const runtime::Totals& firstHalf, double secondsPerPoint, double demoMinutes);

/// One judged task.
runtime::Totals taskTotals(int rightRows, int rowCount, double seconds);

/// The lines of "FB.DAT": the mean per cent in the exercise's line, and the demonstration's seconds if it ran.
std::vector<std::string> feedbackLines(std::string_view percentLine, std::string_view demoLine, double meanPercent,
                                       double demoSeconds);

}  // namespace addup
