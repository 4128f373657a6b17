#pragma once

#include "runtime/result_plan.h"

namespace balance {

/// What the values without a usual meaning hold in this program's results.
inline constexpr formats::DefinedValue extraFirstHalf = formats::value10;
inline constexpr formats::DefinedValue extraSecondHalf = formats::value11;
inline constexpr formats::DefinedValue notMinimalFirstHalf = formats::value12;
inline constexpr formats::DefinedValue correctionsFirstHalf = formats::value15;
inline constexpr formats::DefinedValue notMinimalSecondHalf = formats::value27;
inline constexpr formats::DefinedValue correctionsSecondHalf = formats::value28;

/// The points of a balance task levelled with the fewest blocks, and with more.
inline constexpr double minimalPoints = 20;
inline constexpr double levelPoints = 10;
/// In formula mode every task earns these, and a right value as many again.
inline constexpr double formulaPoints = 10;

/// A run starts from 100; a task earns its points, each help step and each time divisor of seconds costs one.
inline constexpr runtime::ResultPlan resultPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::AnswerTime,
                 formats::Feedback::Score, formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .offered = {formats::RunState::Variants, formats::RunState::Mouse},
    .used = {formats::RunState::Variants, formats::RunState::Mouse},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .points =
        runtime::PointsRule{
            .perPoint = 1, .perHelp = 1, .wholeTimePoints = true, .halves = runtime::PointsRule::Halves::Remainder},
};

}  // namespace balance
