#pragma once

#include "runtime/run/result_plan.h"

namespace angle {

/// The score is the mean error in degrees.
inline constexpr runtime::ResultPlan resultPlan{
    .definition = 28,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items,
              formats::ListFlag::HelpText},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::Praise, formats::Feedback::ErrorText,
                 formats::Feedback::Solution, formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .input = runtime::Input::MouseOrKeys,
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::MeanTime, formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
};

}  // namespace angle
