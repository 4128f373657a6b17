#include "exercises/6spatial/position_form.h"

#include <utility>

#include "base/number.h"
#include "exercises/6spatial/forms.h"
#include "platform/clock.h"
#include "runtime/form/fitting.h"
#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace spatial {
namespace {

using platform::Alignment;
using Shown = runtime::CountdownRule::Shown;
using Figures = runtime::CountdownRule::Figures;

constexpr double noticePointSize = 16;
constexpr double instructionPointSize = 14.25;

/// Every second, and time is up when less than one is left.
constexpr runtime::CountdownRule countdownRule(runtime::CountdownRule::Shown shown,
                                               runtime::CountdownRule::Figures figures) {
    return {
        .shown = shown, .end = runtime::CountdownRule::End::LastWholeSecond, .figures = figures, .countsTicks = true};
}

platform::Look secondsLook(const runtime::ExerciseForm& form) {
    return form.scaled({.bounds = {0, 400, runtime::designWidth, 33},
                        .text = "/ sec ",
                        .textColour = form.colour(Slot::Text),
                        .align = Alignment::Centre});
}

runtime::FormStyle formStyle(const Parameters& parameters) {
    // After quarter turns the feedback is longer.
    const int continueLeft = parameters.has(Option::QuarterTurns) ? 462 : 270;
    return {.cancelBounds = cancelBounds,
            .continueBounds = {continueLeft, 450, 100, 25},
            .continuePointSize = 12,
            .continueBold = true};
}

void printNotice(runtime::ExerciseForm& form, int top, const std::string& text) {
    form.printFitted(top, text, form.colour(Slot::Text), form.scale().font(noticePointSize));
}

}  // namespace

NextButton::NextButton(runtime::ExerciseForm& form)
    : Button(form, form.scaled({.bounds = nextBounds,
                                .text = form.session().texts.nextCaption,
                                .font = {.pointSize = nextPointSize},
                                .visible = false})),
      key_(form, *this) {}

void NextButton::offer() {
    show();
    setFocus();
}

PositionForm::PositionForm(runtime::Session& session, const Lesson& lesson, const runtime::TaskInput& input)
    : TaskForm(session, {.form = formStyle(lesson.parameters),
                         .taskNumber = {.bounds = {560, 2, 50, 16},
                                        .practiceMark = runtime::TaskNumberStyle::PracticeMark::After},
                         .input = input,
                         .sounds = runtime::AnswerSounds::SuccessOnly,
                         .after = runtime::AfterAnswer::Stay}),
      lesson_(lesson),
      memoriseLeft_(*this, secondsLook(*this), countdownRule(Shown::FromStart, Figures::Rounded)),
      answerLeft_(*this, secondsLook(*this), countdownRule(Shown::FromFirstTick, Figures::Rounded)),
      pauseLeft_(*this,
                 scaled({.bounds = {0, 240, runtime::designWidth, 33},
                         .text = "/",
                         .font = {.pointSize = noticePointSize},
                         .textColour = colour(Slot::Text),
                         .align = Alignment::Centre}),
                 countdownRule(Shown::FromStart, Figures::Exact)) {
    next_.onClick = [this] { endMemorise(); };
    memoriseLeft_.onTimeOut = [this] { endMemorise(); };
    answerLeft_.onTimeOut = [this] { std::exchange(onTimeUp_, nullptr)(); };
    pauseLeft_.onTimeOut = [this] { startQuestion(); };
}

void PositionForm::presentTask() {
    task_ = newTask(lesson_, session().phase, session().random);
    useColoursOf(*task_.solid, session().palette);
    if (parameters().has(Option::Memorise)) {
        startMemorise();
    } else {
        startQuestion();
    }
}

void PositionForm::startMemorise() {
    wipe();
    draw(posed(*task_.solid, task_.target, parameters()), centre);
    showInstruction(memoriseHint_, Text::Memorise);
    memoriseStart_ = platform::now();

    const bool timed = parameters().memoriseSeconds > 0;
    if (!timed || !parameters().has(Option::FixedMemoriseTime)) next_.offer();
    if (timed) memoriseLeft_.start(parameters().memoriseSeconds);
}

void PositionForm::endMemorise() {
    memoriseSeconds_ = platform::now() - memoriseStart_;
    stopCountdown();
    next_.hide();
    memoriseHint_.hide();
    if (parameters().retentionSeconds >= 1) {
        startRetention();
    } else {
        startQuestion();
    }
}

void PositionForm::startRetention() {
    wipe();
    taskNumberLabel().hide();
    printNotice(*this, 208, text(Text::Retain));
    pauseLeft_.start(parameters().retentionSeconds);
}

void PositionForm::startQuestion() {
    wipe();
    taskNumberLabel().setVisible(session().has(formats::RunMode::ShowTaskNumber));
    askTask();
    startAnswer();
}

double PositionForm::taskDone(const Outcome& outcome) {
    const bool points = parameters().scoresPoints();
    const int steps = static_cast<int>(outcome.verdict);
    return answer({.right = outcome.verdict == Verdict::Right,
                   .value = points ? steps : base::toInt(outcome.deviationPercent),
                   .item = task_.solid->number,
                   .points = points ? 50.0 * steps : outcome.deviationPercent,
                   .counts = {{halfRightAnswers, outcome.verdict == Verdict::HalfRight ? 1 : 0},
                              {extraTurnsTaken, outcome.extraTurns},
                              {secondsMemorised, memoriseSeconds_}}});
}

void PositionForm::offerNextTask() {
    offerContinue();
    if (parameters().autoContinueSeconds > 0) continueAfter(parameters().autoContinueSeconds);
}

void PositionForm::startTimeLimit(double seconds, std::function<void()> onTimeUp) {
    onTimeUp_ = std::move(onTimeUp);
    answerLeft_.start(seconds);
}

void PositionForm::stopCountdown() {
    memoriseLeft_.stop();
    answerLeft_.stop();
    pauseLeft_.stop();
}

void PositionForm::draw(const Solid& solid, runtime::DesignPoint place, FaceStyle style) {
    if (parameters().has(Option::AlwaysFilled)) style = FaceStyle::Filled;
    drawFaces(sketch(), session().palette, solid, place, style);
}

platform::Look PositionForm::instructionLook(int top) const {
    return scaled({.bounds = {0, top, runtime::designWidth, 32},
                   .textColour = colour(Slot::Text),
                   .align = Alignment::Centre,
                   .visible = false});
}

void PositionForm::showInstruction(platform::Label& label, Text index) {
    runtime::setFittedText(label, text(index), scale().font(instructionPointSize));
    label.show();
}

void PositionForm::printLine(runtime::DesignPoint at, const std::string& line, int room) {
    printCentred(at, line, colour(Slot::Text), runtime::fittedFont(font(), line, scale().mapSize({room, 0}).width));
}

void PositionForm::printVerdict(const std::string& line) {
    const platform::Point cornerPixel = sketch().at({12, 456}).rounded();
    const platform::Font fitted = runtime::fittedFont(font(), line + " ", continueLabel().bounds().x - cornerPixel.x);
    canvas().drawText(cornerPixel, line, fitted, colour(Slot::Feedback));
}

}  // namespace spatial
