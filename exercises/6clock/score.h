#pragma once

#include "exercises/6clock/forms.h"
#include "exercises/6clock/parameters.h"
#include "formats/result_records.h"

namespace runtime {
class Legend;
struct RunFacts;
}  // namespace runtime

namespace clocks {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue startLevelValue = formats::value10;
inline constexpr formats::DefinedValue maxLevelValue = formats::value11;
inline constexpr formats::DefinedValue largestDeviation = formats::value15;

/// The alternative's facts; state word 1 notes the mouse where one is present.
runtime::RunFacts runFacts(const Parameters& parameters, bool mouse);
void storeLegend(runtime::Legend& legend, const Parameters& parameters, const Outcome& outcome);

}  // namespace clocks
