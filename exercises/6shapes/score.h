#pragma once

#include "exercises/6shapes/parameters.h"
#include "runtime/tally.h"

namespace shapes {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue optionBits = formats::value10;
inline constexpr formats::DefinedValue formulasFromStart = formats::value11;    ///< tasks
inline constexpr formats::DefinedValue formulasAfterAnswer = formats::value12;  ///< tasks
inline constexpr formats::DefinedValue unused = formats::value27;

inline constexpr int pointsPerHelp = 5;

/// The score of the tasks so far. Only the helps that were asked for count.
double scoreOf(const runtime::Totals& totals, const Parameters& parameters);

/// The character that the help text keeps of a task.
char helpMark(HelpMode mode, bool requested);

/// Sets the values that a cancel record needs too.
void describeRun(runtime::Session& session, const Parameters& parameters);

void writeResult(runtime::Session& session, const Parameters& parameters, const runtime::Tally& tally);

}  // namespace shapes
