#pragma once

#include "exercises/6balance/parameters.h"
#include "runtime/tally.h"

/// The task screen. The function returns when its form has closed.
namespace balance {

/// What the tasks of one half of a run add up to beyond the tally.
struct HalfSums {
    /// Balance mode: blocks hung beyond the fewest; formula mode: how far the typed values were off.
    int extra = 0;
    /// Balance tasks levelled with more blocks than needed.
    int notMinimal = 0;
    /// Blocks put back while carried or taken off the beam.
    int corrections = 0;
};

struct Played {
    runtime::Tally tally{0};
    HalfSums firstHalf;
    HalfSums secondHalf;
    int helps = 0;
};

/// The tasks of session.phase.
Played playTasks(runtime::Session& session, const Parameters& parameters, bool helpEnabled);

}  // namespace balance
