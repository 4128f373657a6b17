#pragma once

#include "exercises/6angle/parameters.h"
#include "exercises/6angle/rules.h"

namespace angle {

/// Plays the tasks of session.phase and returns their tally.
runtime::Tally playAngles(runtime::Session& session, const Parameters& parameters);

}  // namespace angle
