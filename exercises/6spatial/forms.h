#pragma once

#include "exercises/6spatial/score.h"

namespace spatial {

// Each of these two plays the tasks of the session's phase.
Outcomes playTurning(runtime::Session& session, const Lesson& lesson);
Outcomes playChoosing(runtime::Session& session, const Lesson& lesson);

void showPracticeEnd(runtime::Session& session);

}  // namespace spatial
