#pragma once

#include "exercises/6mimic/parameters.h"
#include "runtime/run/session.h"
#include "runtime/run/tally.h"

namespace mimic {

/// The tally's points of a task are the per cent of pixels that agree, and its helps the figures refused.
runtime::Tally playFigures(runtime::Session& session, const Parameters& parameters);

}  // namespace mimic
