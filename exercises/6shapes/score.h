#pragma once

#include "exercises/6shapes/parameters.h"
#include "formats/result_records.h"
#include "runtime/run/tally.h"

namespace runtime {
class Legend;
struct RunFacts;
}  // namespace runtime

namespace shapes {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue optionBits = formats::value10;
inline constexpr formats::DefinedValue formulasFromStart = formats::value11;    ///< tasks
inline constexpr formats::DefinedValue formulasAfterAnswer = formats::value12;  ///< tasks
inline constexpr formats::DefinedValue unused = formats::value27;

inline constexpr int pointsPerHelp = 5;

/// The help modes on offer and the alternative's seconds per point.
runtime::RunFacts runFacts(const Parameters& parameters);

/// The character that the help text keeps of a task.
char helpMark(HelpMode mode, bool requested);

/// `totals` are those of the whole run; only the helps that were asked for are in them.
void storeLegend(runtime::Legend& legend, const Parameters& parameters, const runtime::Totals& totals);

}  // namespace shapes
