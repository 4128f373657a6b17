#pragma once

#include "exercises/6shapes/parameters.h"
#include "runtime/run/tally.h"

namespace shapes {

/// Plays the tasks of the session's phase.
runtime::Tally playTasks(runtime::Session& session, const Parameters& parameters);

}  // namespace shapes
