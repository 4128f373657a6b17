#pragma once

#include "runtime/run/result_plan.h"

namespace tap {

/// The seconds that the demonstration ran, and those that it could have run: a picture's seconds for each task.
inline constexpr formats::DefinedValue demoSeconds = formats::value15;
inline constexpr formats::DefinedValue demoSecondsAllowed = formats::value28;

/// The score is the per cent of pictures on which the thing was found.
inline constexpr runtime::ResultPlan resultPlan{
    .definition = runtime::percentRightDefinition,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::FinalResult},
    .input = runtime::Input::Mouse,
    .used = {formats::RunState::Mouse},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::Score},
    .seconds = runtime::StoredSeconds::Single,
    .meanPoints = true,
    // A run of one task never reaches the half-way task: that task is all second half.
    .shortRunIsSecondHalf = true,
    // The lists and the state bits are set once the colours are.
    .noted = {.lists = runtime::RecordStep::Loaded, .states = runtime::RecordStep::Loaded},
};

}  // namespace tap
