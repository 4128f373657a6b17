#pragma once

#include "runtime/result_plan.h"

namespace region {

struct Sums {
    double score = 0;
    double seconds = 0;
    int helps = 0;
    bool halfTaken = false;
    int halfTaskNo = 0;
    double halfScore = 0;
    double halfSeconds = 0;
};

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
};

/// The mean gap per sample along the borders, in design pixels, of the run and of its halves.
void storeLegend(runtime::Legend& legend, const Sums& sums, int taskCount, bool helps);

}  // namespace region
