#pragma once

#include "formats/result_records.h"

namespace dots {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue wrongLinks = formats::value10;
inline constexpr formats::DefinedValue missingLinks = formats::value11;

}  // namespace dots
