#pragma once

#include "exercises/6starfall/rules.h"

namespace starfall {

/// Lets the stars of session.phase fall until the last has landed.
void playStars(runtime::Session& session, const Parameters& parameters, Rules& rules);

}  // namespace starfall
