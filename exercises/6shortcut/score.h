#pragma once

#include "runtime/result_plan.h"
#include "runtime/tally.h"

namespace shortcut {

using formats::Feedback;
using formats::ResultLine;

inline constexpr runtime::ResultPlan resultPlan{
    .definition = 19,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {Feedback::SuccessSound, Feedback::FinalResult, Feedback::FinalComparison},
    .feedbackAlways = {Feedback::Praise, Feedback::ErrorText, Feedback::Solution, Feedback::Spare},
    .offered = {formats::RunState::Mouse},
    .used = {formats::RunState::Mouse},
    .lines = {ResultLine::Heading, ResultLine::NameOfMeasure, ResultLine::Praise, ResultLine::MeanTime,
              ResultLine::Score, ResultLine::Comparison},
};

/// Values 1 to 4, 13 and 14: the mean detour in per cent and the mean driving time, of the run and of its halves.
/// A run of an odd number of tasks has no halves, and the run counts no right or wrong answers, so the tally's usual
/// counts and means are not the record's.
void storeLegend(runtime::Legend& legend, const runtime::Tally& tally, int taskCount);

}  // namespace shortcut
