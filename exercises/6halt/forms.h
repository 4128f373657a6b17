#pragma once

#include "exercises/6halt/parameters.h"
#include "exercises/6halt/score.h"
#include "runtime/run/session.h"

namespace halt {

/// Each plays the tasks of session.phase and returns their errors.
Errors playAnalog(runtime::Session& session, const Parameters& parameters);
Errors playDigital(runtime::Session& session, const Parameters& parameters);

}  // namespace halt
