#pragma once

#include "exercises/6shortcut/network.h"
#include "exercises/6shortcut/parameters.h"
#include "exercises/6shortcut/score.h"
#include "runtime/run/tally.h"

namespace shortcut {

/// Plays the tasks of the session's phase on the network.
runtime::Tally playTasks(runtime::Session& session, const Parameters& parameters, const NetworkSection& section);

}  // namespace shortcut
