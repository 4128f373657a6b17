#pragma once

#include "runtime/session.h"

namespace runtime {

/// The record of the run, which only the runtime writes: an exercise books its tasks with answer(), names what its
/// run decides in the plan and the run's facts, and sets the legend's values at the end. Nothing outside runtime/
/// includes this header.
Results& record(Session& session);
const Results& record(const Session& session);

}  // namespace runtime
