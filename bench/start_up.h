#pragma once

#include "bench/bench.h"
#include "platform/process.h"

namespace bench {

/// Starts a program several times, in turn with the empty window so that both meet the same load, and reports its time
/// to the first screen, which may be `timesFloor` times that window's, and its peak memory and load while it waits.
void reportStartUp(Bench& bench, const std::string& name, const platform::Command& command, double timesFloor);

}  // namespace bench
