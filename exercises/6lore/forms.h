#pragma once

#include "exercises/6lore/lesson.h"
#include "runtime/run/tally.h"

/// The screens. Each function returns when its form has closed.
namespace runtime {
class ItemLog;
}

namespace lore {

/// Lets the client leaf through the items, for at most `limit` seconds if that is positive. Returns the seconds spent.
double showDemonstration(runtime::Session& session, const Lesson& lesson, double limit);

runtime::Tally playLabelClicking(runtime::Session& session, const Lesson& lesson);
runtime::Tally playPictureClicking(runtime::Session& session, const Lesson& lesson);
runtime::Tally playMarking(runtime::Session& session, const Lesson& lesson);
/// One pass. A repeat pass takes its tasks from the log; every pass adds those that go wrong.
runtime::Tally playSorting(runtime::Session& session, const Lesson& lesson, runtime::ItemLog& log);

}  // namespace lore
