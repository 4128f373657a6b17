#pragma once

#include "exercises/6reveal/parameters.h"
#include "exercises/6reveal/rules.h"
#include "runtime/result_plan.h"
#include "runtime/tally.h"

namespace reveal {

// The values of the legend.
inline constexpr formats::DefinedValue helpsFirstHalf = formats::value10;
inline constexpr formats::DefinedValue helpsSecondHalf = formats::value11;
inline constexpr formats::DefinedValue helpLimit = formats::value12;
inline constexpr formats::DefinedValue demoSeconds = formats::value15;
inline constexpr formats::DefinedValue startColours = formats::value27;
inline constexpr formats::DefinedValue meanListLength = formats::value28;

inline constexpr runtime::ResultPlan resultPlan{
    .definition = 5,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::FinalResult,
                 formats::Feedback::FinalComparison},
    .input = runtime::Input::MouseOrKeys,
    .shortRunIsSecondHalf = true,
};

/// What the tasks came to.
struct Outcome {
    runtime::Tally tally;
    RunValues values;
};

runtime::RunFacts runFacts(const Parameters& parameters);

/// The tally's seconds are the tasks' measures. It lives in `outcome`, which must outlast the ending.
runtime::Ending ending(const runtime::Session& session, const Parameters& parameters, const Outcome& outcome,
                       double demoSeconds);

}  // namespace reveal
