#pragma once

#include "exercises/6seek/count.h"
#include "exercises/6seek/parameters.h"
#include "runtime/run/tally.h"

namespace runtime {
struct ResultPlan;
class Legend;
}  // namespace runtime

namespace seek {

/// What the values without a usual meaning hold in the search tasks' results.
inline constexpr formats::DefinedValue symbolPlaces = formats::value10;
inline constexpr formats::DefinedValue letterPlaces = formats::value11;

/// The plans of the search, picture, key reaction, key, mouse grid, shrinking letter and counting tasks.
extern const runtime::ResultPlan symbolPlan;
extern const runtime::ResultPlan picturePlan;
extern const runtime::ResultPlan keyReactionPlan;
extern const runtime::ResultPlan keyTaskPlan;
extern const runtime::ResultPlan mouseGridPlan;
extern const runtime::ResultPlan shrinkPlan;
extern const runtime::ResultPlan countPlan;

/// The picture search's values.
inline constexpr formats::DefinedValue pictureSpan = formats::value11;
inline constexpr formats::DefinedValue smallestScale = formats::value15;
inline constexpr formats::DefinedValue largestScale = formats::value28;
/// The mouse grid's.
inline constexpr formats::DefinedValue gridCells = formats::value10;
inline constexpr formats::DefinedValue timeLimit = formats::value15;
inline constexpr formats::DefinedValue feedbackSeconds = formats::value28;
/// The counting task's.
inline constexpr formats::DefinedValue largestField = formats::value10;
inline constexpr formats::DefinedValue smallestField = formats::value11;

/// The mean deviations of the run and of its halves, each over the tasks it holds; the middle task of an odd count is
/// the second half's.
void storeCountLegend(runtime::Legend& legend, const CountParameters& parameters,
                      const std::vector<double>& deviations);

void storeSymbolLegend(runtime::Legend& legend, const SymbolParameters& parameters, char lastTarget,
                       base::CodePage page);

}  // namespace seek
