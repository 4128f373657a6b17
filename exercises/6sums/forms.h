#pragma once

#include <functional>

#include "exercises/6sums/score.h"

/// Each of these plays the tasks of the session's current phase.
namespace sums {

using NextTask = std::function<Task(const Difficulty&)>;

Outcome playOneLineTasks(runtime::Session& session, const Lesson& lesson, const NextTask& nextTask);

/// Takes the lesson's entries from index `firstEntry` on, and from the start again when they run out.
Outcome playExplainedTasks(runtime::Session& session, const Lesson& lesson, int listOffset, int firstEntry);

}  // namespace sums
