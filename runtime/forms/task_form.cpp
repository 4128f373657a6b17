#include "runtime/forms/task_form.h"

#include <algorithm>
#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "runtime/run/ending.h"
#include "runtime/run/feedback.h"
#include "runtime/run/record.h"

namespace runtime {

namespace {

platform::Look okLook(const ExerciseForm& form, const TaskLayout& layout) {
    const OkButtonStyle& ok = *layout.ok;
    const bool translated = ok.caption == OkButtonStyle::Caption::FromTexts;
    return form.scaled({.bounds = ok.bounds.value_or(layout.form.continueBounds),
                        .text = translated ? form.session().texts.okCaption : "OK",
                        .font = ok.pointSize > 0 ? platform::Font{.pointSize = ok.pointSize} : platform::Font{},
                        .visible = false});
}

}  // namespace

TaskForm::TaskForm(Session& session, const TaskLayout& layout)
    : ExerciseForm(session, layout.form),
      practiceMark_(layout.taskNumber.practiceMark),
      repeatSeparator_(layout.taskNumber.repeatSeparator),
      practiceSeparator_(layout.taskNumber.practiceSeparator),
      input_(layout.input),
      sounds_(layout.sounds),
      after_(layout.after),
      firstHalf_(layout.firstHalf),
      taskNumber_(*this, scaled({.bounds = layout.taskNumber.bounds,
                                 .font = {.pointSize = layout.taskNumber.pointSize},
                                 .textColour = layout.form.plainColours ? platform::colours::black
                                                                        : colour(layout.taskNumber.slot),
                                 .align = platform::Alignment::Right,
                                 .visible = session.has(formats::RunMode::ShowTaskNumber)})),
      pause_([this] {
          continueLabel().hide();
          onContinue();
      }) {
    reachStep(session, RecordStep::TaskForm);
    continueLabel().onClick = [this] {
        pause_.stop();
        pause_.onTick();
    };
    if (layout.ok) ok_.emplace(*this, okLook(*this, layout));
    if (layout.ok && layout.ok->enterPresses) okKey_.emplace(*this, *ok_, platform::key::enter);
}

Tally TaskForm::play() {
    run();
    return tally_;
}

void TaskForm::onActivate() {
    if (std::exchange(started_, true)) return;
    // Some forms learn the number of tasks only after they are made.
    restartTally();
    nextTask();
}

void TaskForm::restartTally() {
    tally_ = Tally(session().phase.taskCount, firstHalf_);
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
    if (ok_) ok_->show();
    answering_ = true;
    answerStart_ = platform::now();
}

double TaskForm::stopAnswer() {
    if (ok_) ok_->hide();
    answering_ = false;
    return std::max(platform::inputTime() - answerStart_, 0.0);
}

double TaskForm::answer(const Answer& judged) {
    const double clock = stopAnswer();
    Answer timed = judged;
    if (!timed.seconds) timed.seconds = clock;
    const double seconds = runtime::answer(session(), tally_, timed);
    if (judged.right && sounds_ != AnswerSounds::None) playSuccessIfWanted(session());
    if (!judged.right && sounds_ == AnswerSounds::SuccessAndWarning) playWarnIfWanted(session());
    if (after_ == AfterAnswer::OfferContinue) offerContinue();
    return seconds;
}

void TaskForm::dropRepeatsUntilNow() {
    repeatsFrom_ = platform::now();
}

bool TaskForm::admitsKey(const platform::KeyEvent& key) const {
    if (key.repeat && (!input_.autoRepeats || platform::inputTime() < repeatsFrom_)) return false;
    return admitsPointer();
}

bool TaskForm::admitsPointer() const {
    return !cameEarly() && (answering_ || !input_.onlyWhileAnswering);
}

bool TaskForm::acceptsControlPress() const {
    return !cameEarly();
}

bool TaskForm::cameEarly() const {
    return platform::inputTime() < answerStart_;
}

std::string TaskForm::taskNumberText() const {
    using enum TaskNumberStyle::PracticeMark;
    const Phase& phase = session().phase;
    const std::string number = base::format("%d/%d", phase.taskNo, phase.taskCount);
    if (phase.repeatPass > 0) return base::format("R%d", phase.repeatPass) + std::string(repeatSeparator_) + number;
    if (!phase.practice || practiceMark_ == None) return number;
    const std::string mark = base::left(session().texts.practiceTitle, 1);
    const std::string separator(practiceSeparator_);
    return practiceMark_ == Before ? mark + separator + number : number + separator + mark;
}

}  // namespace runtime
