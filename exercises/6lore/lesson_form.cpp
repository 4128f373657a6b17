#include "exercises/6lore/lesson_form.h"

#include "base/number.h"

namespace lore {

LessonForm::LessonForm(runtime::Session& session, const Lesson& lesson, const Layout& layout)
    : TaskForm(session, layout.task),
      lesson_(lesson),
      wait_(*this, label(layout.waitBounds, layout.noteColour)),
      countdown_(*this, scaled({.bounds = layout.countdownBounds,
                                .text = session.texts.secondsLeftText,
                                .font = {.pointSize = layout.countdownPointSize},
                                .textColour = colour(layout.noteColour),
                                .align = platform::Alignment::Centre})) {
    wait_.setText(session.texts.waitText);
    countdown_.onTimeOut = [this] { onTimeOut(); };
}

void LessonForm::presentTask() {
    wait_.hide();
    wipe();
    drawTask();
    startAnswer();
    countdown_.start(parameters().timeLimit);
}

double LessonForm::finishTask(int rightCells, int cells, double seconds, std::optional<int> item) {
    const double percent = rightCells * 100.0 / cells;
    book({.right = rightCells, .wrong = cells - rightCells, .seconds = seconds, .points = percent},
         base::toInt(percent), item);
    return percent;
}

void LessonForm::finishTask(bool right, double seconds, int item) {
    book({.right = right, .wrong = !right, .seconds = seconds, .points = right ? 100.0 : 0.0}, right, item);
}

void LessonForm::book(const runtime::Totals& task, int value, std::optional<int> item) {
    countdown_.stop();
    bookTask(task, {value, task.seconds, item});
    if (parameters().autoPause > 0) {
        wait_.show();
        continueAfter(parameters().autoPause);
    } else {
        offerContinue();
    }
}

platform::Look LessonForm::label(platform::Rect bounds, Slot slot, platform::Alignment align) const {
    return scaled({.bounds = bounds, .textColour = colour(slot), .align = align, .visible = false});
}

void LessonForm::say(platform::Label& label, const std::string& text) {
    label.setText(text);
    label.show();
}

void LessonForm::drawPicture(int item, platform::PointF centre) {
    drawItemPicture(*this, lesson_, item, centre, parameters().taskPictureSize);
}

void LessonForm::frame(platform::Rect area, Slot slot, int lines) {
    for (int inset = 0; inset < lines * scale().pixelSize(); ++inset)
        canvas().frameRect(area.grown(-inset), colour(slot));
}

void drawItemPicture(runtime::ExerciseForm& form, const Lesson& lesson, int item, platform::PointF centre,
                     double size) {
    const runtime::Scale& scale = form.scale();
    form.zpaint(base::at(lesson.items, item).picture, {.at = scale.map(centre),
                                                       .colour = static_cast<int>(Slot::Ink),
                                                       .scale = scale.scaleFontSize(size, lesson.evenScale)});
}

}  // namespace lore
