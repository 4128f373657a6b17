#pragma once

#include "exercises/6sums/lesson.h"
#include "runtime/tally.h"

namespace sums {

/// What the values without a usual meaning hold in this program's results.
inline constexpr formats::DefinedValue secondOptionWord = formats::value10;
inline constexpr formats::DefinedValue explanationsAsked = formats::value11;
/// The tasks solved at the second try.
inline constexpr formats::DefinedValue firstHalfSecondTries = formats::value12;
inline constexpr formats::DefinedValue secondHalfSecondTries = formats::value27;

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
