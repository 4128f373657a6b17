#pragma once

#include <optional>

#include "exercises/6steer/parameters.h"
#include "runtime/run/session.h"
#include "runtime/run/tally.h"

namespace steer {

/// What the raft's tasks came to: the progress of each task in per cent as its points, beside what the course was
/// like at the end.
struct RaftOutcome {
    runtime::Tally tally{0};
    int level = 3;
    /// Of the last task.
    double width = 0;
    double tickSeconds = 0;
};

/// What the target's tasks came to: the sum of the distances of each task's samples as its points.
struct TargetOutcome {
    runtime::Tally tally{0};
    int previews = 0;
};

RaftOutcome playRaft(runtime::Session& session, const Parameters& parameters);
TargetOutcome playTarget(runtime::Session& session, const Parameters& parameters);

}  // namespace steer
