#pragma once

#include "formats/result_records.h"

namespace split {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue firstHalfDeviation = formats::value10;   ///< pixels per mark, scaled
inline constexpr formats::DefinedValue secondHalfDeviation = formats::value11;  ///< pixels per mark, scaled
inline constexpr formats::DefinedValue meanLineLength = formats::value12;       ///< design pixels
inline constexpr formats::DefinedValue firstHalfTimePerMark = formats::value15;
inline constexpr formats::DefinedValue secondHalfTimePerMark = formats::value28;

}  // namespace split
