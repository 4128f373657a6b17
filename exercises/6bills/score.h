#pragma once

#include "exercises/6bills/bills_form.h"
#include "exercises/6bills/notes.h"
#include "exercises/6bills/parameters.h"
#include "runtime/run/tally.h"

namespace runtime {
struct ResultPlan;
struct RunFacts;
struct Ending;
}  // namespace runtime

namespace bills {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue mostNotes = formats::value10;
inline constexpr formats::DefinedValue largestTotal = formats::value11;
/// Typed totals only: how far the wrong ones were off, together.
inline constexpr formats::DefinedValue deviationStored = formats::value15;

/// A bit of state word 1 that every run of this exercise notes.
inline constexpr auto everyRunMark = static_cast<formats::RunState>(5);

/// 100 points, 20 more for each right answer, a point less for each whole stretch of the alternative's seconds. Each
/// half starts with 50; the run's score is their sum.
extern const runtime::ResultPlan resultPlan;

runtime::RunFacts runFacts(const Parameters& parameters);

runtime::Ending ending(const Parameters& parameters, const Notes& notes, const RunSums& sums,
                       const runtime::Tally& tally);

}  // namespace bills
