#pragma once

#include "exercises/6tour/parameters.h"
#include "exercises/6tour/score.h"

namespace tour {

/// Plays the tasks of the session's phase.
Outcome playTasks(runtime::Session& session, const Parameters& parameters);

}  // namespace tour
