#pragma once

#include "exercises/6chain/parameters.h"
#include "exercises/6chain/run_count.h"
#include "runtime/result_plan.h"

/// The result of a run: the per cent of items without error, over the run and its halves.
namespace chain {

inline constexpr formats::DefinedValue itemCount = formats::value10;
inline constexpr formats::DefinedValue inputSeconds = formats::value15;

inline constexpr runtime::ResultPlan resultPlan{
    .definition = runtime::percentRightDefinition,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Items},
    .feedback = {formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::Score, formats::ResultLine::Comparison},
    // The task form sets the list flags and the bits of the mouse and the adaptation as it loads.
    .noted = {.lists = runtime::RecordStep::TaskForm, .states = runtime::RecordStep::TaskForm},
};

/// The option word, the feedback that the run gives, the mouse and the adaptation.
runtime::RunFacts runFacts(const Parameters& parameters, bool adaptive, bool mouse);

void storeLegend(runtime::Legend& legend, const Parameters& parameters, const RunCount& count);

}  // namespace chain
