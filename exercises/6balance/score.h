#pragma once

#include "formats/result_records.h"

namespace balance {

/// What the values without a usual meaning hold in this program's results.
inline constexpr formats::DefinedValue extraFirstHalf = formats::value10;
inline constexpr formats::DefinedValue extraSecondHalf = formats::value11;
inline constexpr formats::DefinedValue notMinimalFirstHalf = formats::value12;
inline constexpr formats::DefinedValue correctionsFirstHalf = formats::value15;
inline constexpr formats::DefinedValue notMinimalSecondHalf = formats::value27;
inline constexpr formats::DefinedValue correctionsSecondHalf = formats::value28;

/// The points of a balance task levelled with the fewest blocks, and with more.
inline constexpr double minimalPoints = 20;
inline constexpr double levelPoints = 10;
/// In formula mode every task earns these, and a right value as many again.
inline constexpr double formulaPoints = 10;

}  // namespace balance
