#pragma once

#include "base/random.h"
#include "exercises/6split/parameters.h"
#include "exercises/6split/rules.h"
#include "runtime/session.h"

namespace split {

/// The lines of one phase: plays them and stores nothing, unless `legend` is called afterwards.
struct PhaseOutcome {
    RunSums sums;
    double lengthSum = 0;
};

/// Plays the tasks of session.phase.
PhaseOutcome playLines(runtime::Session& session, const Parameters& parameters);

}  // namespace split
