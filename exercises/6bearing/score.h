#pragma once

#include "exercises/6bearing/parameters.h"
#include "runtime/session.h"
#include "runtime/tally.h"

namespace bearing {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue stepDegrees = formats::value11;       ///< when setting the arrow
inline constexpr formats::DefinedValue chanceOfGuessing = formats::value28;  ///< when reading

/// Sets what a cancel record needs too.
void describeRun(runtime::Session& session, const Parameters& parameters);

/// The tally's points are degrees of error.
void writeResult(runtime::Session& session, const Parameters& parameters, const runtime::Tally& tally);

}  // namespace bearing
