#include "runtime/countdown.h"

#include <cmath>

#include "base/number.h"
#include "platform/clock.h"
#include "runtime/texts.h"

namespace runtime {

Countdown::Countdown(platform::Form& form, const platform::Look& look, const CountdownRule& rule)
    : rule_(rule), pattern_(look.text), label_(form, look), timer_([this] { tick(); }) {
    label_.hide();
}

void Countdown::start(double limit) {
    limit_ = limit;
    start_ = platform::now();
    if (limit > 0) timer_.start(1000);
}

void Countdown::stop() {
    timer_.stop();
    label_.hide();
}

void Countdown::tick() {
    // Ticks fall on whole seconds; without the rounding, their jitter would decide which number is shown.
    const double elapsed = std::round(platform::now() - start_);
    if (elapsed >= limit_ - rule_.earlyBy) {
        stop();
        onTimeOut();
    } else if (elapsed > limit_ * rule_.hiddenPart) {
        label_.setText(fillIn(pattern_, base::numberText(std::floor(limit_ - elapsed))));
        label_.show();
    }
}

}  // namespace runtime
