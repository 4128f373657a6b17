#include "runtime/parts/countdown.h"

#include <cmath>

#include "base/number.h"
#include "platform/clock.h"
#include "runtime/run/texts.h"

namespace runtime {
namespace {

std::string figuresOf(double seconds, CountdownRule::Figures figures) {
    switch (figures) {
        case CountdownRule::Figures::Rounded:
            return base::str(base::roundHalfEven(seconds));
        case CountdownRule::Figures::Exact:
            return base::numberText(seconds);
        case CountdownRule::Figures::Whole:
            break;
    }
    return base::numberText(std::floor(seconds));
}

}  // namespace

Countdown::Countdown(platform::Form& form, const platform::Look& look, const CountdownRule& rule)
    : rule_(rule),
      pattern_(look.text),
      label_(form, look),
      timer_([this] {
          ++ticks_;
          tick();
      }),
      end_([this] { timeOut(); }) {
    label_.hide();
}

void Countdown::start(double limit) {
    limit_ = limit;
    start_ = platform::now();
    ticks_ = 0;
    if (limit <= 0) return;
    if (rule_.end == CountdownRule::End::AtLimit) end_.startOnce(limit * 1000);
    timer_.start(1000);
    if (rule_.shown == CountdownRule::Shown::FromStart) tick();
}

void Countdown::stop() {
    timer_.stop();
    end_.stop();
    label_.hide();
}

void Countdown::tick() {
    using enum CountdownRule::End;
    using Shown = CountdownRule::Shown;
    // Ticks fall on whole seconds; without the rounding, their jitter would decide which number is shown.
    const double elapsed = (rule_.countsTicks ? ticks_ : std::round(platform::now() - start_)) -
                           (rule_.shown == Shown::FromFirstTick ? 1 : 0);
    const double left = limit_ - elapsed;
    const bool up = rule_.end == LastWholeSecond ? left < 1 : elapsed >= limit_ - rule_.earlyBy;
    if (up && rule_.end == AtLimit) {
        // The end timer says when, at this tick or a moment later.
        timer_.stop();
        label_.hide();
    } else if (up) {
        timeOut();
    } else if (rule_.shown != Shown::AfterHiddenPart || elapsed > limit_ * rule_.hiddenPart) {
        label_.setText(fillIn(pattern_, figuresOf(left, rule_.figures)));
        label_.show();
    }
}

void Countdown::timeOut() {
    stop();
    if (onTimeOut) onTimeOut();
}

void LastSeconds::start(double limit, double now) {
    limit_ = limit;
    start_ = now;
    left_ = base::toInt(limit);
    counting_ = false;
}

std::optional<int> LastSeconds::tick(double now) {
    if (now - start_ <= limit_ - (shown_ + 1) && left_ >= shown_) return std::nullopt;
    if (!counting_) {
        left_ = left_ <= shown_ ? left_ + 1 : shown_ + 1;
        counting_ = true;
    }
    return --left_;
}

}  // namespace runtime
