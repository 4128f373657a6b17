#pragma once

#include "exercises/6balance/parameters.h"
#include "runtime/run/tally.h"

/// The task screen. The function returns when its form has closed.
namespace balance {

/// What a task counts beyond the tally's own. Balance mode: blocks hung beyond the fewest; formula mode: how far the
/// typed value was off.
inline constexpr runtime::Counter extraCount{"extra"};
/// A balance task levelled with more blocks than needed.
inline constexpr runtime::Counter notMinimalCount{"not minimal"};
/// Blocks put back while carried or taken off the beam.
inline constexpr runtime::Counter correctionsCount{"corrections"};
/// Help steps taken; the tally's helps are the points that they cost.
inline constexpr runtime::Counter helpStepsCount{"help steps"};

/// The tasks of session.phase.
runtime::Tally playTasks(runtime::Session& session, const Parameters& parameters, bool helpEnabled);

}  // namespace balance
