#include "exercises/6lore/lesson_form.h"

#include "base/number.h"

namespace lore {
namespace {

/// Every form answers with the fanfare alone, and only while a task waits for it. A pause may follow the answer.
runtime::TaskLayout taskLayout(runtime::TaskLayout task, const Parameters& parameters) {
    task.input.onlyWhileAnswering = true;
    task.sounds = runtime::AnswerSounds::SuccessOnly;
    task.after = parameters.autoPause > 0 ? runtime::AfterAnswer::Stay : runtime::AfterAnswer::OfferContinue;
    return task;
}

}  // namespace

LessonForm::LessonForm(runtime::Session& session, const Lesson& lesson, const Layout& layout)
    : TaskForm(session, taskLayout(layout.task, lesson.parameters)),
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

void LessonForm::finishTask(const runtime::Answer& judged) {
    countdown_.stop();
    answer(judged);
    if (parameters().autoPause > 0) {
        wait_.show();
        continueAfter(parameters().autoPause);
    }
}

platform::Look LessonForm::label(runtime::DesignRect bounds, Slot slot, platform::Alignment align) const {
    return scaled({.bounds = bounds, .textColour = colour(slot), .align = align, .visible = false});
}

void LessonForm::say(platform::Label& label, const std::string& text) {
    label.setText(text);
    label.show();
}

void LessonForm::drawPicture(int item, runtime::DesignPoint centre) {
    drawItemPicture(*this, lesson_, item, centre, parameters().taskPictureSize);
}

void LessonForm::frame(platform::Rect areaPixels, Slot slot, int lines) {
    for (int inset = 0; inset < lines * scale().pixelSize(); ++inset)
        canvas().frameRect(areaPixels.grown(-inset), colour(slot));
}

runtime::Answer cellsAnswer(int rightCells, int cells, std::optional<int> item) {
    const double percent = rightCells * 100.0 / cells;
    return {.right = rightCells == cells,
            .value = base::toInt(percent),
            .item = item,
            .points = percent,
            .rightCount = rightCells,
            .wrongCount = cells - rightCells};
}

void drawItemPicture(runtime::ExerciseForm& form, const Lesson& lesson, int item, runtime::DesignPoint centre,
                     double size) {
    form.zpaint(base::at(lesson.items, item).picture, {.at = form.sketch().at(centre),
                                                       .colour = static_cast<int>(Slot::Ink),
                                                       .scale = form.scale().scaleFontSize(size, lesson.evenScale)});
}

}  // namespace lore
