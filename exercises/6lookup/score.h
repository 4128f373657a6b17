#pragma once

#include "exercises/6lookup/lookup_form.h"
#include "exercises/6lookup/parameters.h"
#include "runtime/result_plan.h"

namespace lookup {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue firstHalfTasks = formats::value10;
inline constexpr formats::DefinedValue secondHalfTasks = formats::value11;
inline constexpr formats::DefinedValue runSeconds = formats::value28;

/// The score is the mean answer time with a penalty for each error; one value a run's interval, its per cent right.
inline constexpr runtime::ResultPlan resultPlan{
    .definition = 13,
    .lists = {formats::ListFlag::Values},
    .feedbackAlways = {formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::WrongCounts, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
    .noted = {.lists = runtime::RecordStep::Start, .states = runtime::RecordStep::Loaded},
};

runtime::RunFacts runFacts(const Parameters& parameters);

runtime::Ending ending(const Parameters& parameters, const Outcome& outcome);

}  // namespace lookup
