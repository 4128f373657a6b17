#pragma once

#include <optional>

#include "exercises/6rates/parameters.h"
#include "formats/result_records.h"
#include "runtime/run/tally.h"

namespace runtime {
struct RunFacts;
class Legend;
}  // namespace runtime

namespace rates {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue optionBits = formats::value10;
inline constexpr formats::DefinedValue firstHalfHelps = formats::value12;
inline constexpr formats::DefinedValue firstHalfMeanTime = formats::value15;
inline constexpr formats::DefinedValue secondHalfHelps = formats::value27;
inline constexpr formats::DefinedValue secondHalfMeanTime = formats::value28;

/// What a pass came to: its tally, whose points are the tasks' deviations in per cent (each at most 9999) and whose
/// helps are the counted help steps, and the level reached in an adaptive run.
struct PassOutcome {
    runtime::Tally tally{0};
    std::optional<int> level;
};

runtime::RunFacts runFacts(const Parameters& parameters);

/// The score of the pass and of its halves, its helps and the halves' mean times, and the values that hold the
/// alternative's options and range. The halves' means are over half the task count, which need not be whole.
void storeLegend(runtime::Legend& legend, const Parameters& parameters, const PassOutcome& outcome);

}  // namespace rates
