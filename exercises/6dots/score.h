#pragma once

#include "runtime/result_plan.h"

namespace dots {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue wrongLinks = formats::value10;
inline constexpr formats::DefinedValue missingLinks = formats::value11;

/// The score is the seconds per point, with the seconds of the alternative added for each fault.
inline constexpr runtime::ResultPlan resultPlan{
    .definition = 15,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::Praise, formats::Feedback::ErrorText,
                 formats::Feedback::Solution, formats::Feedback::Spare, formats::Feedback::FinalResult},
    .input = runtime::Input::Mouse,
    .used = {formats::RunState::Mouse},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
};

}  // namespace dots
