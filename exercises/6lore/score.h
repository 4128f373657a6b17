#pragma once

#include "exercises/6lore/lesson.h"
#include "runtime/tally.h"

/// The result of a run. In the tally, a task's points are the per cent of it that was right.
namespace lore {

/// Sets the values that say what kind of run this is; a cancel record needs them too.
void describeRun(runtime::Session& session, const Parameters& parameters);

/// The time spent in the demonstration is taken off the score, a point a minute.
void noteDemonstration(runtime::Session& session, double limit, double seconds);

/// Before a repeat, the main program is not asked to show its feedback.
enum class Ending { Final, RepeatFollows };

void writeResult(runtime::Session& session, const Lesson& lesson, const runtime::Tally& tally,
                 Ending ending = Ending::Final);

}  // namespace lore
