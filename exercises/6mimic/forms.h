#pragma once

#include "exercises/6mimic/parameters.h"
#include "runtime/session.h"

namespace mimic {

/// What the tasks of a phase came to: agreement in per cent and seconds, of each half, and the figures refused.
struct Half {
    double percent = 0;
    double seconds = 0;
    int tasks = 0;
};

struct MimicOutcome {
    Half first;
    Half second;
    int rejected = 0;
};

MimicOutcome playFigures(runtime::Session& session, const Parameters& parameters);

}  // namespace mimic
