#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercises/6coins/money.h"
#include "exercises/6coins/parameters.h"
#include "runtime/result_plan.h"
#include "runtime/session.h"
#include "runtime/tally.h"

namespace coins {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue lastPieceIndex = formats::value10;
inline constexpr formats::DefinedValue upperAmount = formats::value11;
/// With the fewest-pieces variants: the right amounts laid with too many pieces, in each half.
inline constexpr formats::DefinedValue firstHalfNotFewest = formats::value12;
inline constexpr formats::DefinedValue secondHalfNotFewest = formats::value27;
/// The amounts by which wrong answers were off, together, in hundreds of the smallest unit.
inline constexpr formats::DefinedValue deviationStored = formats::value15;

/// 100 points, 20 more for each right answer and 10 for a right amount laid with too many pieces, a point less for
/// each whole stretch of the alternative's seconds. Each half starts with 50; the run's score is their sum.
inline constexpr runtime::ResultPlan resultPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::FinalResult,
                 formats::Feedback::FinalComparison},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .points =
        runtime::PointsRule{
            .perRight = 20, .perPoint = 10, .wholeTimePoints = true, .halves = runtime::PointsRule::Halves::Sum},
    // A run of one task has no first half: its gain and mean time are those of the second.
    .shortRunIsSecondHalf = true,
    // The lists enter the record once the mouse is checked.
    .noted = {.lists = runtime::RecordStep::Loaded},
};

runtime::RunFacts runFacts(const Parameters& parameters);

/// The values of the legend, and the line of the feedback file when answers had too many pieces.
runtime::Ending ending(const Parameters& parameters, const Money& money, const runtime::Tally& tally);

}  // namespace coins
