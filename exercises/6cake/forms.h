#pragma once

#include "exercises/6cake/parameters.h"
#include "runtime/session.h"

namespace cake {

/// What the tasks of a phase came to: error per cents, seconds and cuts, of the run and of its first half.
struct Sums {
    double error = 0;
    double seconds = 0;
    int cuts = 0;
    int tasks = 0;
};

struct CakeOutcome {
    Sums all;
    Sums firstHalf;
};

/// The knife keeps its angle from task to task, also from the practice to the run.
struct Knife {
    double angle = 0;
};

CakeOutcome playCakes(runtime::Session& session, const Parameters& parameters, Knife& knife);

}  // namespace cake
