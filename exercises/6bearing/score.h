#pragma once

#include "exercises/6bearing/parameters.h"
#include "formats/result_records.h"

namespace runtime {
class Legend;
}

namespace bearing {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue stepDegrees = formats::value11;       ///< when setting the arrow
inline constexpr formats::DefinedValue chanceOfGuessing = formats::value28;  ///< when reading

void storeLegend(runtime::Legend& legend, const Parameters& parameters);

}  // namespace bearing
