#pragma once

#include <optional>

#include "exercises/6steer/parameters.h"
#include "runtime/session.h"

namespace steer {

/// What the tasks of a phase came to. Each half keeps its own sums; a run too short for a half has none.
struct HalfSums {
    double sum = 0;
    double seconds = 0;
    int tasks = 0;
};

struct RaftOutcome {
    HalfSums first;
    HalfSums second;
    int level = 3;
    /// Of the last task.
    double width = 0;
    double tickSeconds = 0;
};

struct TargetOutcome {
    /// Of all samples of the half: their distances and their number.
    HalfSums first;
    HalfSums second;
    int previews = 0;
};

RaftOutcome playRaft(runtime::Session& session, const Parameters& parameters);
TargetOutcome playTarget(runtime::Session& session, const Parameters& parameters);

}  // namespace steer
