#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/random.h"
#include "exercises/6clock/parameters.h"

/// The clock's arithmetic, without a window. Times and hand positions are minutes after 12 o'clock.
namespace clocks {

inline constexpr int halfDay = 720;

/// A target from the alternative's range, made a multiple of its step, plus 720.
int drawTarget(const Parameters& parameters, base::Random& random);
/// Where the hands of a setting task start: from 5 to 715, never at the target.
int drawStart(int target, base::Random& random);
/// A hand position moved by some minutes, kept from 0 to 720: both ends occur.
int stepped(int position, int minutes);
/// How far the hands stand from a time, either way round the dial: 0 to 360.
int deviation(int handPosition, int time);

/// The typed time in minutes, or nothing for one that is no time of day. The first five characters count; an empty
/// text is 0:00, "3" is 3:00, and the minutes are the two characters after the point, so "3.5" is 3:05.
std::optional<int> readTypedTime(std::string_view typed);

/// A time as the pattern of the exercise file writes it: "/" the hour, with the blank of a number that is not
/// negative, "\" the minutes.
std::string timeText(std::string_view pattern, int hour, int minutes, bool leadingZero);
/// The minutes in two digits only with the leading zero.
std::string twoDigits(int number, bool leadingZero);

/// The levels of detail of the dial: those it starts with, those help adds, and those the judgement completes.
class DetailLevels {
public:
    /// The highest level there is: the digital box is 6, and 7 only says that nothing is left to add.
    static constexpr int top = 7;

    DetailLevels(int limit, bool helpAllowed) : limit_(limit), helpAllowed_(helpAllowed) {}

    /// What a step did.
    struct Step {
        /// The level drawn now, or 0 when the step added nothing.
        int drawn = 0;
        /// Help has reached its limit with this step.
        bool helpSpent = false;
        /// The warning sounds.
        bool warn = false;
    };

    int level() const { return level_; }
    int limit() const { return limit_; }
    void setLimit(int limit) { limit_ = limit; }
    void reset() { level_ = 0; }
    /// One step up. A step beyond the limit is undone.
    Step add();

private:
    int level_ = 0;
    int limit_;
    bool helpAllowed_;
};

}  // namespace clocks
