#pragma once

#include "runtime/result_plan.h"
#include "runtime/tally.h"

namespace region {

using formats::Feedback;
using formats::ListFlag;
using formats::ResultLine;

inline constexpr runtime::ResultPlan resultPlan{
    .definition = 26,
    .lists = {ListFlag::Values, ListFlag::Times, ListFlag::Items, ListFlag::HelpText},
    .feedback = {Feedback::FinalComparison},
    .feedbackAlways = {Feedback::Solution, Feedback::Spare, Feedback::FinalResult},
    .offered = {formats::RunState::Mouse},
    .used = {formats::RunState::Mouse},
    .lines = {ResultLine::Heading, ResultLine::NameOfMeasure, ResultLine::Praise, ResultLine::MeanTime,
              ResultLine::HelpCount, ResultLine::Score, ResultLine::Comparison},
    // The score is the mean gap per task, in design pixels, of the run and of its halves.
    .meanPoints = true,
    .shortRunIsSecondHalf = true,
};

/// What the tally does not hold: the helps, and no count of right and wrong answers, as the gaps are neither.
void storeLegend(runtime::Legend& legend, const runtime::Tally& tally, bool helps);

}  // namespace region
