#pragma once

#include "exercises/6clock/parameters.h"
#include "runtime/run/tally.h"

namespace clocks {

/// What the tasks of a phase came to. The tally's points are the deviations in minutes, its right answers the exact
/// ones.
struct Outcome {
    runtime::Tally tally;
    /// Of the tasks judged right, where answers are judged.
    int correct = 0;
    /// -1 before the first task.
    int maxDeviation = -1;
};

/// The tasks of session.phase: setting the hands, or reading them.
Outcome playTasks(runtime::Session& session, const Parameters& parameters);
/// The free clock; ends the program with its result.
void showDemonstration(runtime::Session& session, const Parameters& parameters);

}  // namespace clocks
