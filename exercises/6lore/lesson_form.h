#pragma once

#include <optional>

#include "exercises/6lore/lesson.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/countdown.h"

namespace lore {

/// Where a task form has the controls that all four share, in design pixels.
struct Layout {
    runtime::TaskLayout task;
    runtime::DesignRect waitBounds = {440, 450, 200, 33};
    runtime::DesignRect countdownBounds;
    double countdownPointSize = 12;
    Slot noteColour = Slot::Ink;
};

/// The marking, sorting and naming forms all run on the same course, which a task form alone does not give: a
/// countdown of the exercise's time limit that answers for the client when it runs out, a pause after each answer with
/// its wait note, and the items' pictures and frames drawn at the exercise file's sizes.
class LessonForm : public runtime::TaskForm {
protected:
    LessonForm(runtime::Session& session, const Lesson& lesson, const Layout& layout);

    /// Draws the next task on the cleared form.
    virtual void drawTask() = 0;
    virtual void onTimeOut() = 0;

    /// Takes the judged task, then waits for the client or for the pause to end.
    void finishTask(const runtime::Answer& judged);

    const Parameters& parameters() const { return lesson_.parameters; }
    /// A hidden label in the form's font.
    platform::Look label(runtime::DesignRect bounds, Slot slot,
                         platform::Alignment align = platform::Alignment::Centre) const;
    static void say(platform::Label& label, const std::string& text);
    void drawPicture(int item, runtime::DesignPoint centre);
    /// Draws a frame inwards from the edge of the screen pixels `area`, each line as thick as a design pixel.
    void frame(platform::Rect areaPixels, Slot slot, int lines = 1);

    const Lesson& lesson_;

private:
    void presentTask() final;

    platform::Label wait_;
    runtime::Countdown countdown_;
};

/// A task of so many cells, of which so many were right: its points are the per cent, and it is right if all were.
runtime::Answer cellsAnswer(int rightCells, int cells, std::optional<int> item = {});

/// Draws an item's picture at the given size of the exercise file.
void drawItemPicture(runtime::ExerciseForm& form, const Lesson& lesson, int item, runtime::DesignPoint centre,
                     double size);

}  // namespace lore
