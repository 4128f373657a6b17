#pragma once

#include "runtime/run/result_plan.h"

namespace jigsaw {

/// The help views of the first half and of the second, and those allowed in each task.
inline constexpr formats::DefinedValue firstHalfHelps = formats::value10;
inline constexpr formats::DefinedValue secondHalfHelps = formats::value11;
inline constexpr formats::DefinedValue helpsAllowed = formats::value12;

inline constexpr runtime::ResultPlan resultPlan{
    .definition = 1,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items,
              formats::ListFlag::HelpText},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::FinalResult,
                 formats::Feedback::FinalComparison},
    .input = runtime::Input::Mouse,
    .used = {formats::RunState::Mouse},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime,
              formats::ResultLine::HelpCountOtherWording, formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .shortRunIsSecondHalf = true,
};

}  // namespace jigsaw
