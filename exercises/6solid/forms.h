#pragma once

#include <vector>

#include "exercises/6solid/parameters.h"
#include "exercises/6solid/rules.h"
#include "runtime/run/tally.h"

/// The screens. Each function returns when its form has closed.
namespace solid {

/// What a run works with.
struct Lesson {
    Parameters parameters;
    SolidList solids;
};

/// The palette slots of the task screen.
enum class Slot {
    Background = 0,
    Small = 1,  ///< the task number, the countdown, the time and score line
    Right = 2,
    Solution = 3,
    Typed = 4,
    FrontEdge = 5,
    BackEdge = 6,
    EntryFrame = 7,
    ArrowBox = 8,
    Arrow = 9,
    Instruction = 10,
    KeyLabel = 11,
    EntryText = 12,
};

/// The answers typed so far: they carry over from task to task.
struct Typed {
    int counts[3] = {0, 0, 0};
    int name = 0;
};

/// Shows every solid of the range with its answers, each for at most the seconds of a demonstration task, and then
/// the end of the demonstration. Returns the seconds until that end.
double showDemonstration(runtime::Session& session, const Lesson& lesson, const std::vector<TaskSlot>& order);

/// The tasks of session.phase, in `order`.
runtime::Tally playTasks(runtime::Session& session, const Lesson& lesson, const std::vector<TaskSlot>& order,
                         Typed& typed, int demoMinutes, bool helpAllowed);

}  // namespace solid
