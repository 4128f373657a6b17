#include "ddraw/tally/belt_window.h"

#include "platform/clock.h"

namespace tally {

namespace key = platform::key;

BeltWindow::BeltWindow(runtime::Session& session, const Alternative& alternative, int variant)
    : PlayWindow(session, {.background = alternative.palette[Background], .continueLabel = {500, 440, 100, 28}}),
      alternative_(alternative),
      scene_(display(), alternative, variant),
      conveyor_(alternative.belt, {}, session.random, 0) {}

void BeltWindow::StartConveyorRun() {
    scene_.drawBackground();
    offerCancel();
    Schedule schedule = Schedule::ofRun(session_.commandLine.taskCount);
    if (session_.phase.practice) {
        schedule = schedule.practice(session_.commandLine.alternativeOption);
        scene_.drawTitle(session_.texts.practiceTitle, session_.has(formats::General::CancelButton) ? 610 : 635);
    }
    conveyor_ = Conveyor(alternative_.belt, schedule, session_.random, platform::now());
    startFrames();
}

void BeltWindow::FrameStep() {
    conveyor_.FrameStep(platform::now()) ? scene_.PresentConveyorFrame(conveyor_) : endRun();
}

void BeltWindow::endRun() {
    stopFrames();
    if (session_.has(formats::Feedback::SuccessSound)) ddraw::play(session_, "Werksir.wav");
    front().fill({0, 400, ddraw::designWidth, 80}, alternative_.palette[Background]);
    front().TextInRect({.pointSize = 18},
                       session_.phase.practice ? session_.texts.practiceEndText : alternative_.texts.end,
                       {0, 400, ddraw::designWidth, 30}, alternative_.palette[Lines], ddraw::Place::Middle);
    offerContinue();
}

void BeltWindow::onContinue() {
    if (std::exchange(session_.phase.practice, false)) return StartConveyorRun();
    ddraw::writeRdatOk(session_, conveyor_.progress(), conveyor_.taskNo(),
                       [this](runtime::Legend& legend) { conveyor_.FinishRunStatistics(legend); });
}

void BeltWindow::onKey(platform::KeyEvent& pressed) {
    if (pressed.code == key::left) operate(Button::Slower);
    if (pressed.code == key::right) operate(Button::Faster);
    if (pressed.code == key::down) operate(Button::Reject);
}

void BeltWindow::onPress(platform::Point at) {
    for (const Button button : {Button::Slower, Button::Faster, Button::Reject}) {
        if (scene_.buttonBounds(button).contains(at)) operate(button);
    }
}

void BeltWindow::operate(Button button) {
    if (!runActive()) return;
    button == Button::Reject ? conveyor_.reject() : conveyor_.changeSpeed(button == Button::Slower ? -1 : 1);
}

}  // namespace tally
