#pragma once

#include "exercises/6maze/parameters.h"
#include "formats/result_records.h"

namespace runtime {
class Legend;
class Tally;
}  // namespace runtime

namespace maze {

struct MazeSize;

inline constexpr formats::DefinedValue endColumns = formats::value10;
inline constexpr formats::DefinedValue endRows = formats::value11;
inline constexpr formats::DefinedValue helpCost = formats::value12;
inline constexpr formats::DefinedValue helpSeconds = formats::value15;

/// What the tally does not hold: the maze at the end, the help's cost and display time, the helps and the level.
void storeLegend(runtime::Legend& legend, const runtime::Tally& tally, const Parameters& parameters,
                 const MazeSize& size);

}  // namespace maze
