#pragma once

#include "runtime/result_plan.h"

namespace split {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue firstHalfDeviation = formats::value10;   ///< pixels per mark, scaled
inline constexpr formats::DefinedValue secondHalfDeviation = formats::value11;  ///< pixels per mark, scaled
inline constexpr formats::DefinedValue meanLineLength = formats::value12;       ///< design pixels
inline constexpr formats::DefinedValue firstHalfTimePerMark = formats::value15;
inline constexpr formats::DefinedValue secondHalfTimePerMark = formats::value28;

/// The score is the mean deviation of the marks in per cent of half the line, reckoned for each half of the run.
inline constexpr runtime::ResultPlan resultPlan{
    .definition = 21,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .feedbackAlways = {formats::Feedback::Spare},
    .input = runtime::Input::Mouse,
    .used = {formats::RunState::Mouse},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
};

}  // namespace split
