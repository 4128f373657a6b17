#pragma once

#include "exercises/6bearing/parameters.h"
#include "runtime/result_plan.h"

namespace bearing {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue stepDegrees = formats::value11;       ///< when setting the arrow
inline constexpr formats::DefinedValue chanceOfGuessing = formats::value28;  ///< when reading

/// The tally's points are degrees of error, and the score is their mean.
inline constexpr runtime::ResultPlan resultPlan{
    .definition = 28,  // mean deviation in degrees
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .feedbackAlways = {formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Solution,
                       formats::Feedback::Spare},
    .input = runtime::Input::MouseOrKeys,
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .meanPoints = true,
};

void storeLegend(runtime::Legend& legend, const Parameters& parameters);

}  // namespace bearing
