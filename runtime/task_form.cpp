#include "runtime/task_form.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "platform/clock.h"

namespace runtime {

TaskForm::TaskForm(Session& session, const FormStyle& style, const TaskNumberStyle& numberStyle)
    : ExerciseForm(session, style),
      practiceMark_(numberStyle.practiceMark),
      taskNumber_(*this, scaled({.bounds = numberStyle.bounds,
                                 .font = {.pointSize = numberStyle.pointSize},
                                 .textColour = style.plainColours ? platform::colours::black : colour(numberStyle.slot),
                                 .align = platform::Alignment::Right,
                                 .visible = session.has(formats::RunMode::ShowTaskNumber)})),
      pause_([this] {
          continueLabel().hide();
          onContinue();
      }) {
    continueLabel().onClick = [this] {
        pause_.stop();
        pause_.onTick();
    };
}

void TaskForm::onActivate() {
    if (!std::exchange(started_, true)) nextTask();
}

void TaskForm::nextTask() {
    pause_.stop();
    continueLabel().hide();
    Phase& phase = session().phase;
    if (++phase.taskNo > phase.taskCount) return close();
    taskNumber_.setText(taskNumberText());
    presentTask();
}

void TaskForm::continueAfter(double seconds) {
    pause_.startOnce(std::max(seconds * 1000, 1.0));
}

void TaskForm::startAnswer() {
    answering_ = true;
    answerStart_ = platform::now();
}

double TaskForm::stopAnswer() {
    answering_ = false;
    return std::max(platform::inputTime() - answerStart_, 0.0);
}

std::string TaskForm::taskNumberText() const {
    using enum TaskNumberStyle::PracticeMark;
    const Phase& phase = session().phase;
    const std::string number = base::format("%d/%d", phase.taskNo, phase.taskCount);
    if (phase.repeatPass > 0) return base::format("R%d ", phase.repeatPass) + number;
    if (!phase.practice || practiceMark_ == None) return number;
    const std::string mark = base::left(session().texts.practiceTitle, 1);
    return practiceMark_ == Before ? mark + number : number + mark;
}

}  // namespace runtime
