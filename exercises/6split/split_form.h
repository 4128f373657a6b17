#pragma once

#include "base/random.h"
#include "exercises/6split/parameters.h"
#include "exercises/6split/rules.h"
#include "runtime/run/session.h"

namespace split {

/// What one phase came to: its tally, and the length of the lines it drew, one of which may have been drawn for a
/// task that came again.
struct PhaseOutcome {
    runtime::Tally tally;
    double lengthSum = 0;
};

/// Plays the tasks of session.phase.
PhaseOutcome playLines(runtime::Session& session, const Parameters& parameters);

}  // namespace split
