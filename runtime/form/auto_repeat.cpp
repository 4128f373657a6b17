#include "runtime/form/auto_repeat.h"

namespace runtime {

AutoRepeat::AutoRepeat(platform::Control& control, double periodMilliseconds, std::function<void()> onStep)
    : period_(periodMilliseconds), onStep_(std::move(onStep)) {
    control.onMouseDown = [this](const platform::MouseEvent& mouse) { press(mouse.button); };
    control.onMouseUp = [this](const platform::MouseEvent&) {
        stop();
        if (onRelease) onRelease();
    };
}

void AutoRepeat::stop() {
    timer_.stop();
    repeating_ = false;
    button_ = platform::MouseButton::None;
}

void AutoRepeat::press(platform::MouseButton button) {
    stop();
    button_ = button;
    onStep_();
    // Counted from the end of the step, so that one that is animated does not use the delay up.
    restartDelay();
}

void AutoRepeat::restartDelay() {
    constexpr double delayMilliseconds = 500;
    if (button_ == platform::MouseButton::None) return;
    repeating_ = false;
    timer_.start(delayMilliseconds);
}

void AutoRepeat::tick() {
    if (repeating_) return onStep_();
    repeating_ = true;
    timer_.start(period_);
}

}  // namespace runtime
