#include "exercises/6halt/clock_form.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"

namespace halt {
namespace {

constexpr double labelPointSize = 15.75;

runtime::TaskLayout layout(std::string_view place, double pointSize) {
    return {.form = {.place = place, .pointSize = pointSize, .continueBounds = {270, 432, 100, 33}},
            .taskNumber = {.slot = static_cast<int>(Slot::Counter)},
            .sounds = runtime::AnswerSounds::None,
            .after = runtime::AfterAnswer::Stay};
}

}  // namespace

ClockForm::ClockForm(runtime::Session& session, const Parameters& parameters, std::string_view place, double pointSize,
                     runtime::DesignRect instructionBounds)
    : TaskForm(session, layout(place, pointSize)),
      parameters_(parameters),
      instruction_(*this, scaled({.bounds = instructionBounds,
                                  .font = {.pointSize = labelPointSize},
                                  .textColour = colour(Slot::Text),
                                  .align = platform::Alignment::Centre,
                                  .visible = false})),
      timer_([this] { onTick(); }) {
    stopsOnPress(instruction_);
}

void ClockForm::stopsOnPress(platform::Label& label) {
    label.onMouseDown = [this](const platform::MouseEvent&) {
        if (clockRunning()) stopClock();
    };
}

void ClockForm::startClock(double tickMilliseconds) {
    startAnswer();
    // A timer of less than a millisecond would never tick, and the task would never end.
    timer_.start(std::max(1.0, base::roundHalfEven(tickMilliseconds)));
    onTick();
}

void ClockForm::stopClock() {
    timer_.stop();
    stopAnswer();
    score();
}

void ClockForm::book(double error) {
    extremes_.add(error);
    // The list keeps the signed errors, and no values; an error rounded to two places is a double, written whole.
    answer({.valueListed = false,
            .points = std::abs(error),
            .listedTime = listEntry(error),
            .listedForm = runtime::ListedForm::Full});
    if (continuesByItself()) {
        continueAfter(parameters_.continueDelay);
    } else {
        offerContinue();
    }
}

void ClockForm::onCharacter(platform::CharEvent& typed) {
    if (static_cast<int>(typed.character) == parameters_.stopKey && clockRunning()) stopClock();
}

void ClockForm::onMousePress(const platform::MouseEvent&) {
    if (clockRunning()) stopClock();
}

}  // namespace halt
