#pragma once

#include "exercises/6spatial/score.h"
#include "runtime/run/scale.h"
#include "runtime/run/session.h"

namespace spatial {

/// Where every screen of the exercise has its cancel button, and the button that goes on from memorising and from
/// the end of the practice.
inline constexpr runtime::DesignRect cancelBounds{619, 2, 16, 14};
inline constexpr runtime::DesignRect nextBounds{270, 448, 100, 30};
inline constexpr double nextPointSize = 12;

// Each of these two plays the tasks of the session's phase.
runtime::Tally playTurning(runtime::Session& session, const Lesson& lesson);
runtime::Tally playChoosing(runtime::Session& session, const Lesson& lesson);

}  // namespace spatial
