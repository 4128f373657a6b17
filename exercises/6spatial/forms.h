#pragma once

#include "exercises/6spatial/score.h"

namespace spatial {

// Each of these two plays the tasks of the session's phase.
Played playTurning(runtime::Session& session, const Lesson& lesson);
Played playChoosing(runtime::Session& session, const Lesson& lesson);

void showPracticeEnd(runtime::Session& session);

}  // namespace spatial
