#include "exercises/6clock/rules.h"

#include <cmath>
#include <cstdlib>

#include "base/number.h"
#include "exercises/6clock/parameters.h"

namespace clocks {
namespace {

/// The number at the start of a text, as far as it reads: digits, a point and more digits. 0 for none.
double leadingNumber(std::string_view text) {
    double whole = 0;
    size_t at = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) whole = whole * 10 + (text[at] - '0');
    if (at < text.size() && text[at] == '.') {
        double place = 0.1;
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, place /= 10) {
            whole += (text[at] - '0') * place;
        }
    }
    return whole;
}

int drawnPosition(double low, double span, base::Random& random) {
    const float draw = static_cast<float>(random.unit());
    return base::toInt(static_cast<float>(span) * draw + static_cast<float>(low));
}

}  // namespace

int drawTarget(const Parameters& parameters, base::Random& random) {
    int target = drawnPosition(parameters.rangeLow + halfDay, parameters.rangeHigh - parameters.rangeLow, random);
    while (target % parameters.timeStep != 0) ++target;
    return target;
}

int drawStart(int target, base::Random& random) {
    int start = 0;
    do {
        start = drawnPosition(5, 710, random);
    } while (start == target % halfDay);
    return start;
}

int stepped(int position, int minutes) {
    position += minutes;
    if (minutes > 0 && position > halfDay) position -= halfDay;
    if (minutes < 0 && position < 0) position += halfDay;
    return position;
}

int deviation(int handPosition, int time) {
    const int apart = std::abs(handPosition - time) % halfDay;
    return std::min(apart, halfDay - apart);
}

std::optional<int> readTypedTime(std::string_view typed) {
    std::string text;
    for (const char c : typed.substr(0, 5)) {
        switch (c) {
            case 'o':
            case 'O':
                text += '0';
                break;
            case ';':
            case ',':
            case ':':
            case 'h':
            case 'H':
                text += '.';
                break;
            default:
                text += c;
        }
    }
    const double value = leadingNumber(text);
    const int hours = std::abs(value) < 30000 ? static_cast<int>(std::floor(value)) : -9999;
    if (hours < 0 || hours > 24) return std::nullopt;
    text += ".00";
    const size_t point = text.find('.');
    const double minutes = leadingNumber(text.substr(point + 1, 2));
    if (minutes < 0 || minutes >= 60) return std::nullopt;
    return static_cast<int>(minutes) + hours * 60;
}

std::string twoDigits(int number, bool leadingZero) {
    return (leadingZero && number < 10 ? "0" : "") + std::to_string(number);
}

std::string timeText(std::string_view pattern, int hour, int minutes, bool leadingZero) {
    std::string out;
    for (const char c : pattern) {
        if (c == '/') {
            out += (hour >= 0 ? " " : "") + std::to_string(hour);
        } else if (c == '\\') {
            out += twoDigits(minutes, leadingZero);
        } else {
            out += c;
        }
    }
    return out;
}

DetailLevels::Step DetailLevels::add() {
    Step step;
    ++level_;
    step.helpSpent = level_ == limit_ && helpAllowed_;
    if (level_ > limit_) {
        --level_;
        step.warn = helpAllowed_;
        return step;
    }
    if (level_ >= top) {
        level_ = top;
        step.warn = true;
    }
    step.drawn = level_;
    return step;
}

}  // namespace clocks
