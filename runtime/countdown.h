#pragma once

#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/timer.h"

namespace runtime {

/// When a countdown shows itself and when it runs out.
struct CountdownRule {
    /// The part of the limit that passes before the seconds are shown.
    double hiddenPart = 1 / 3.333;
    /// Time is up this many seconds before the limit.
    double earlyBy = 1;
};

/// A time limit that is looked at once a second, with a label for the seconds that are left.
class Countdown {
public:
    /// The seconds take the place of the "/" in the look's text.
    Countdown(platform::Form& form, const platform::Look& look, const CountdownRule& rule = {});

    /// A limit that is not positive is no limit.
    void start(double limit);
    /// Also hides the label.
    void stop();

    platform::Label& label() { return label_; }

    std::function<void()> onTimeOut;

private:
    void tick();

    CountdownRule rule_;
    std::string pattern_;
    platform::Label label_;
    platform::Timer timer_;
    double limit_ = 0;
    double start_ = 0;
};

}  // namespace runtime
