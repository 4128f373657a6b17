#include "base/date_time.h"

#include "base/text.h"

namespace base {
DateTime DateTime::from(const std::tm& time) {
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

std::string DateTime::monthFirst(char separator) const {
    return format("%02d%c%02d%c%04d", month, separator, day, separator, year);
}

std::string DateTime::dayFirst(char separator) const {
    return format("%02d%c%02d%c%04d", day, separator, month, separator, year);
}

std::string DateTime::compactDate() const {
    return format("%04d%02d%02d", year, month, day);
}

std::string DateTime::timeText() const {
    return format("%02d:%02d:%02d", hour, minute, second);
}

}  // namespace base
