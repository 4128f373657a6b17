#pragma once

#include <optional>

#include "exercises/6tone/parameters.h"
#include "runtime/run/tally.h"

namespace tone {

/// Plays the scale row by row, each note after the reference, until its end or Esc. Returns its seconds.
double playDemonstration(runtime::Session& session, const Parameters& parameters, const Offers& offers);

/// Each task's points are its absolute error in steps, its helps the replays.
runtime::Tally playTasks(runtime::Session& session, const Parameters& parameters, const Offers& offers);

}  // namespace tone
