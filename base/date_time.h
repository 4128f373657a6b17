#pragma once

#include <compare>
#include <ctime>
#include <string>

namespace base {

/// A local date and time of day. The current one is DateTime::from(platform::localTime()).
struct DateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static DateTime from(const std::tm& time);

    /// "mm-dd-yyyy"
    std::string monthFirst(char separator = '-') const;
    /// "dd-mm-yyyy"
    std::string dayFirst(char separator = '-') const;
    /// "yyyymmdd", as tables store dates.
    std::string compactDate() const;
    /// "hh:mm:ss"
    std::string timeText() const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace base
