#pragma once

#include "exercises/6shapes/parameters.h"
#include "runtime/result_plan.h"
#include "runtime/tally.h"

namespace shapes {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue optionBits = formats::value10;
inline constexpr formats::DefinedValue formulasFromStart = formats::value11;    ///< tasks
inline constexpr formats::DefinedValue formulasAfterAnswer = formats::value12;  ///< tasks
inline constexpr formats::DefinedValue unused = formats::value27;

inline constexpr int pointsPerHelp = 5;

/// 100 points, 20 more for each right answer, less a point for each stretch of the alternative's seconds and five for
/// each help that was asked for.
inline constexpr runtime::ResultPlan resultPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items,
              formats::ListFlag::HelpText},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::AnswerTime,
                 formats::Feedback::Score, formats::Feedback::FinalResult},
    .input = runtime::Input::Mouse,
    .offered = {formats::RunState::Variants},
    .used = {formats::RunState::Variants, formats::RunState::Mouse},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime,
              formats::ResultLine::HelpCountOtherWording, formats::ResultLine::Score, formats::ResultLine::Comparison},
    .points =
        runtime::PointsRule{
            .perRight = 20, .perHelp = pointsPerHelp, .summing = runtime::PointsRule::Summing::TermByTerm},
};

/// The help modes on offer and the alternative's seconds per point.
runtime::RunFacts runFacts(const Parameters& parameters);

/// The character that the help text keeps of a task.
char helpMark(HelpMode mode, bool requested);

/// `totals` are those of the whole run; only the helps that were asked for are in them.
void storeLegend(runtime::Legend& legend, const Parameters& parameters, const runtime::Totals& totals);

}  // namespace shapes
