#pragma once

#include <string>

#include "runtime/result_plan.h"

namespace hue {

/// Each half of a block starts with 50 points and gains 20 for each right answer; each whole number of the
/// alternative's seconds per point costs one.
inline constexpr runtime::PointsRule selectionPoints{
    .start = 100, .perRight = 20, .wholeTimePoints = true, .halves = runtime::PointsRule::Halves::Sum};

/// The feedback window's lines for the last block: heading, measure, praise, right of total, mean time, score and
/// comparison. A run of several blocks adds the feedback file.
inline constexpr base::Flags<formats::ResultLine> lastBlockLines{
    formats::ResultLine::Heading,      formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
    formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime,      formats::ResultLine::Score,
    formats::ResultLine::Comparison};

inline constexpr runtime::ResultPlan selectionPlan{
    .definition = 1,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution},
    .lines = lastBlockLines,
    .seconds = runtime::StoredSeconds::Single,
    .points = selectionPoints,
};

}  // namespace hue

namespace runtime {
class Tally;
}

namespace hue {

/// The half times of a block, whose halves divide by half its tasks even where that ends in a half; a block too
/// short for a first half, whose score is the first half's base and the second half's points; and the unit of the
/// score, which the main program shows after it.
void storeBlockLegend(runtime::Legend& legend, const runtime::Tally& tally, double secondsPerPoint, int taskCount,
                      const std::string& scoreUnit);

}  // namespace hue
