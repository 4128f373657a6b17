#pragma once

#include "exercises/6region/parameters.h"
#include "exercises/6region/score.h"
#include "runtime/run/session.h"
#include "runtime/run/tally.h"

namespace region {

/// Plays the tasks of the session's phase; the previous task's count carries over into the next phase.
runtime::Tally playTasks(runtime::Session& session, const Parameters& parameters, int& previousCount);

}  // namespace region
