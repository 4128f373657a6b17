#pragma once

#include <functional>

#include "platform/controls.h"
#include "platform/timer.h"

namespace runtime {

/// Makes a control step once when it is pressed, and on and on once it has been held for half a second.
class AutoRepeat {
public:
    /// Takes over the control's mouse handlers. Each press of a double click is a step.
    AutoRepeat(platform::Control& control, double periodMilliseconds, std::function<void()> onStep);

    /// The mouse button that caused the step.
    platform::MouseButton button() const { return button_; }
    /// Whether the half second has passed, after which steps are usually larger.
    bool repeating() const { return repeating_; }
    /// Ends the repeat although the button is still down, as when the answer has been taken.
    void stop();
    /// For a first step that goes on after it has returned, as an animation from the event loop does: its end is now,
    /// and the half second before the repeat counts from here, as it does from the end of a step that has returned.
    void restartDelay();

    std::function<void()> onRelease;

private:
    void press(platform::MouseButton button);
    void tick();

    double period_;
    std::function<void()> onStep_;
    platform::Timer timer_{[this] { tick(); }};
    platform::MouseButton button_ = platform::MouseButton::None;
    bool repeating_ = false;
};

}  // namespace runtime
