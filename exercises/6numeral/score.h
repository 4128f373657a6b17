#pragma once

#include <optional>

#include "exercises/6numeral/parameters.h"
#include "formats/result_records.h"

namespace runtime {
struct RunFacts;
class Legend;
class Tally;
}  // namespace runtime

namespace numeral {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue secondFlagWord = formats::value10;
inline constexpr formats::DefinedValue firstHalfHelps = formats::value12;
inline constexpr formats::DefinedValue secondHalfHelps = formats::value27;
/// The mean answer times of the halves, each over the tasks it holds: of an odd count the second half has one more.
inline constexpr formats::DefinedValue firstHalfMeanTime = formats::value15;
inline constexpr formats::DefinedValue secondHalfMeanTime = formats::value28;

runtime::RunFacts runFacts(const Parameters& parameters);

/// The values of the legend. Values 13 and 14 hold the alternative's range, in ten thousands.
void storeLegend(runtime::Legend& legend, const Parameters& parameters, const runtime::Tally& tally,
                 std::optional<int> level);

}  // namespace numeral
