#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/timer.h"

namespace runtime {

/// When a countdown shows itself, what it shows and when it runs out.
struct CountdownRule {
    /// When time is up.
    enum class End {
        /// At the first tick that is no more than `earlyBy` seconds before the limit.
        AtTick,
        /// At the first tick after which less than a second would be left: the fraction of a second is not waited for.
        LastWholeSecond,
        /// At the limit itself, which need not fall on a tick.
        AtLimit,
    };
    /// How the seconds that are left are written.
    enum class Figures {
        /// Rounded down.
        Whole,
        /// Rounded half to even, after a blank.
        Rounded,
        /// As they are, fraction and all.
        Exact,
    };

    /// When the seconds are first shown.
    enum class Shown {
        /// At the first tick after the hidden part of the limit.
        AfterHiddenPart,
        /// At the start, which counts as the first tick.
        FromStart,
        /// At the first tick, with the whole limit: the time runs a second longer than the limit.
        FromFirstTick,
    };

    Shown shown = Shown::AfterHiddenPart;
    /// The part of the limit that passes before the seconds are shown.
    double hiddenPart = 1 / 3.333;
    End end = End::AtTick;
    /// Time is up this many seconds before the limit.
    double earlyBy = 1;
    Figures figures = Figures::Whole;
    /// The seconds are the ticks so far rather than the clock's, so that a tick that comes late still counts one.
    bool countsTicks = false;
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
    void timeOut();

    CountdownRule rule_;
    std::string pattern_;
    platform::Label label_;
    platform::Timer timer_;
    platform::Timer end_;
    double limit_ = 0;
    double start_ = 0;
    int ticks_ = 0;
};

/// The count of the last seconds of a time limit, asked once a second: silent until `shown` + 1 seconds are left,
/// then `shown`, `shown` - 1, ... 0. A limit no longer than that counts its whole length.
class LastSeconds {
public:
    explicit LastSeconds(int shown = 20) : shown_(shown) {}
    void start(double limit, double now);
    /// One tick: the seconds to show, or none while the count is silent.
    std::optional<int> tick(double now);
    bool over() const { return left_ <= 0; }

private:
    int shown_;
    double limit_ = 0;
    double start_ = 0;
    int left_ = 0;
    bool counting_ = false;
};

}  // namespace runtime
