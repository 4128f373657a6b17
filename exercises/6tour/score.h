#pragma once

#include "runtime/result_plan.h"

namespace tour {

/// What the counted tasks of a run come to, and what was taken after the task in the middle of the run.
struct Sums {
    int matches = 0;
    int misses = 0;
    int segments = 0;
    double seconds = 0;
    bool halfTaken = false;
    int halfMatches = 0;
    int halfMisses = 0;
    int halfSegments = 0;
    double halfSeconds = 0;
    /// Of the last grid.
    int crossings = 0;
    std::optional<int> level;
};

inline constexpr formats::DefinedValue halfMatches = formats::value10;
inline constexpr formats::DefinedValue crossings = formats::value11;

using formats::Feedback;
using formats::ResultLine;

inline constexpr runtime::ResultPlan resultPlan{
    .definition = 5,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {Feedback::SuccessSound, Feedback::FinalResult, Feedback::FinalComparison},
    .feedbackAlways = {Feedback::WarningSound, Feedback::Praise, Feedback::ErrorText, Feedback::Solution,
                       Feedback::Spare},
    .lines = {ResultLine::Heading, ResultLine::NameOfMeasure, ResultLine::Praise, ResultLine::MeanTime,
              ResultLine::Score, ResultLine::Comparison},
};

/// The per cent of matched segments of the run and of its halves, the counts, and the seconds per segment.
void storeLegend(runtime::Legend& legend, const Sums& sums, int taskCount);

}  // namespace tour
