#pragma once

#include <optional>

#include "runtime/result_plan.h"
#include "runtime/tally.h"

namespace tour {

/// The segments of the shown routes; the tally counts the matched ones as right and the missed ones as wrong.
inline constexpr runtime::Counter segments{"segments"};

/// What the counted tasks of a run come to, and how the map was at the end.
struct Outcome {
    runtime::Tally tally{0};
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
    // The lists and the state bits are set once the person of a logged run is read.
    .noted = {.lists = runtime::RecordStep::Loaded, .states = runtime::RecordStep::Loaded},
};

/// The per cent of matched segments of the run and of its halves, and the seconds per segment of the halves.
void storeLegend(runtime::Legend& legend, const Outcome& outcome);

}  // namespace tour
