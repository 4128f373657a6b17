#pragma once

#include "exercises/6bearing/parameters.h"
#include "runtime/session.h"
#include "runtime/tally.h"

namespace bearing {

/// Sets what a cancel record needs too.
void describeRun(runtime::Session& session, const Parameters& parameters);

/// The tally's points are degrees of error.
void writeResult(runtime::Session& session, const Parameters& parameters, const runtime::Tally& tally);

}  // namespace bearing
