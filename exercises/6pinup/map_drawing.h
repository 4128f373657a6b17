#pragma once

#include <vector>

#include "exercises/6pinup/lesson.h"
#include "runtime/form/exercise_form.h"

namespace pinup {

/// Draws a task's map about the middle of the screen and its points; returns the points in screen pixels.
std::vector<platform::Point> drawMap(runtime::ExerciseForm& form, const Lesson& lesson, const Task& task,
                                     Slot pointSlot);
/// The bold font of the names.
platform::Font nameFont(const runtime::ExerciseForm& form);
/// A name dropped on a point lies to its right, its top level with the point.
platform::Point besidePoint(const runtime::ExerciseForm& form, platform::Point point);

}  // namespace pinup
