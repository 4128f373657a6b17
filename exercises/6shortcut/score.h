#pragma once

#include "runtime/result_plan.h"

namespace shortcut {

/// What a phase of tasks comes to: the sums of the tasks driven to the end, and those at half the run.
struct Sums {
    int tasks = 0;
    /// Also of the tasks whose route grew too long.
    double seconds = 0;
    double detour = 0;
    /// Taken after the task in the middle of a run of an even number of tasks.
    bool halfTaken = false;
    double secondsAtHalf = 0;
    double detourAtHalf = 0;
};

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
/// A run of an odd number of tasks has no halves.
void storeLegend(runtime::Legend& legend, const Sums& sums, int taskCount);

}  // namespace shortcut
