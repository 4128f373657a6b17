#pragma once

#include <optional>

#include "exercises/6lookup/evaluation.h"
#include "exercises/6lookup/parameters.h"
#include "runtime/run/session.h"

namespace lookup {

/// What a run came to: its counts and times, and how many intervals it evaluated.
struct Outcome {
    std::optional<Evaluation> evaluation;
    int intervals = 0;
};

/// Plays the phase: requests for entries of the directory, one after another, until the run's time is over (or a
/// practice's seven tasks are done).
Outcome playLookup(runtime::Session& session, const Parameters& parameters);

}  // namespace lookup
