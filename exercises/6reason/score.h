#pragma once

#include "exercises/6reason/parameters.h"
#include "runtime/run/tally.h"

namespace runtime {
struct ResultPlan;
struct RunFacts;
struct Ending;
}  // namespace runtime

namespace reason {

inline constexpr double pointsPerRightSaying = 100;

const runtime::ResultPlan& planOf(const Parameters& parameters);
runtime::RunFacts runFacts(const Parameters& parameters);

/// What a phase came to: the tally, and for sayings the demonstration's seconds per saying.
struct Outcome {
    runtime::Tally tally{0};
    double demoSeconds = 0;
};

runtime::Ending ending(const Parameters& parameters, const Outcome& outcome);

}  // namespace reason
