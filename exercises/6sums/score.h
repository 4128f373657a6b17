#pragma once

#include "exercises/6sums/lesson.h"
#include "runtime/tally.h"

namespace sums {

/// What one phase of a run came to. The tally's helps are the tasks that were solved at the second try.
struct Outcome {
    runtime::Tally tally;
    /// Wrong first answers that a second try followed.
    int secondTries = 0;
    int explanationsWanted = 0;
};

double runningScore(const runtime::Tally& tally, const Parameters& parameters);

/// Notes what is known before the first task; a cancel record has part of it too.
void describeRun(runtime::Session& session, const Lesson& lesson);

void endAccounting(runtime::Session& session, const Lesson& lesson, const Outcome& outcome);

}  // namespace sums
