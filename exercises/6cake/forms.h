#pragma once

#include "exercises/6cake/parameters.h"
#include "runtime/run/session.h"
#include "runtime/run/tally.h"

namespace cake {

/// The knife keeps its angle from task to task, also from the practice to the run.
struct Knife {
    double angle = 0;
};

/// The tally's points of a task are its error per cent, and its counts the cuts made.
runtime::Tally playCakes(runtime::Session& session, const Parameters& parameters, Knife& knife);

}  // namespace cake
