#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercises/6coins/money.h"
#include "exercises/6coins/parameters.h"
#include "runtime/run/tally.h"

namespace runtime {
struct ResultPlan;
struct RunFacts;
struct Ending;
}  // namespace runtime

namespace coins {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue lastPieceIndex = formats::value10;
inline constexpr formats::DefinedValue upperAmount = formats::value11;
/// With the fewest-pieces variants: the right amounts laid with too many pieces, in each half.
inline constexpr formats::DefinedValue firstHalfNotFewest = formats::value12;
inline constexpr formats::DefinedValue secondHalfNotFewest = formats::value27;
/// The amounts by which wrong answers were off, together, in hundreds of the smallest unit.
inline constexpr formats::DefinedValue deviationStored = formats::value15;

/// 100 points, 20 more for each right answer and 10 for a right amount laid with too many pieces, a point less for
/// each whole stretch of the alternative's seconds. Each half starts with 50; the run's score is their sum.
extern const runtime::ResultPlan resultPlan;

runtime::RunFacts runFacts(const Parameters& parameters);

/// The values of the legend, and the line of the feedback file when answers had too many pieces.
runtime::Ending ending(const Parameters& parameters, const Money& money, const runtime::Tally& tally);

}  // namespace coins
