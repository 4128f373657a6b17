#pragma once

#include "exercises/6rates/parameters.h"
#include "exercises/6rates/score.h"
#include "runtime/run/session.h"

namespace rates {

/// Plays the tasks of the session's phase.
PassOutcome playTasks(runtime::Session& session, const Parameters& parameters);

}  // namespace rates
