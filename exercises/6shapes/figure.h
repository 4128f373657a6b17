#pragma once

#include "exercises/6shapes/task.h"
#include "runtime/form/exercise_form.h"

namespace shapes {

/// Draws the figure with its measures, and the question under it.
void drawTask(runtime::ExerciseForm& form, const Task& task, const runtime::TextBlock& texts);

/// Draws the formulas that solve the task, above the calculator.
void helpme(runtime::ExerciseForm& form, const Task& task, const runtime::TextBlock& texts);

}  // namespace shapes
