#pragma once

#include "exercises/6reveal/parameters.h"
#include "exercises/6reveal/rules.h"
#include "formats/result_records.h"
#include "runtime/run/tally.h"

namespace runtime {
struct Session;
struct RunFacts;
struct Ending;
}  // namespace runtime

namespace reveal {

// The values of the legend.
inline constexpr formats::DefinedValue helpsFirstHalf = formats::value10;
inline constexpr formats::DefinedValue helpsSecondHalf = formats::value11;
inline constexpr formats::DefinedValue helpLimit = formats::value12;
inline constexpr formats::DefinedValue demoSeconds = formats::value15;
inline constexpr formats::DefinedValue startColours = formats::value27;
inline constexpr formats::DefinedValue meanListLength = formats::value28;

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
