#pragma once

#include <deque>
#include <functional>

#include "exercises/6tone/parameters.h"
#include "runtime/form/exercise_form.h"

namespace tone {

/// The scale that both the demonstration and the task show: a row for each note, its name on the left and its step
/// on the right, row 1 at the bottom; the two column headings and the title above.
class ScaleRows {
public:
    ScaleRows(runtime::ExerciseForm& form, const Parameters& parameters);

    void colour(int row, Slot slot);
    /// An outline around both labels of the row, on the form's canvas.
    void frame(int row, Slot slot);
    void hide();

    /// Called with the row's number when either of its labels is clicked.
    std::function<void(int)> onClick;

private:
    runtime::ExerciseForm& form_;
    std::deque<platform::Label> notes_;
    std::deque<platform::Label> steps_;
    platform::Label noteHeading_;
    platform::Label stepHeading_;
    platform::Label title_;
};

}  // namespace tone
