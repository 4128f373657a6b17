#include "base/date_time.h"

#include <cmath>
#include <tuple>
#include <utility>

#include "base/number.h"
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

namespace {

constexpr int dayOfMarchFirstYearZero = 1721119;
constexpr int daysIn400Years = 146097;
constexpr int daysIn4Years = 1461;

int wholePart(double value) {
    return static_cast<int>(std::floor(value));
}

std::string padded(int number, const DateFormat& format) {
    const std::string digits = std::to_string(number);
    return digits.size() == 1 ? format.pad + digits : digits;
}

}  // namespace

DateFormat setDateFormat(std::string_view text, std::string pad) {
    const std::string format = upper(trim(text));
    DateFormat result{.pad = std::move(pad)};
    result.valid = false;
    if (format.size() >= 8 && format.size() <= 10 && contains("./-", format.substr(2, 1))) {
        const char first = format.front();
        const bool dayFirst = first == 'D' || first == 'T';
        const bool monthFirst = first == 'M';
        const bool yearFirst = first == 'J' || first == 'Y';
        if (dayFirst || monthFirst || yearFirst) {
            result.valid = true;
            result.order = dayFirst     ? DateFormat::Order::DayMonthYear
                           : monthFirst ? DateFormat::Order::MonthDayYear
                                        : DateFormat::Order::YearMonthDay;
            result.separator = format[2];
            result.fourDigitYear = format.size() > 8;
        }
    }
    return result;
}

int dateToJulian(std::string_view text, const DateFormat& format, int currentYear) {
    int parts[3] = {0, 0, 0};
    for (int& part : parts) {
        const size_t end = text.find(format.separator);
        part = leadingInt(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    auto [day, month, year] = std::tuple{parts[0], parts[1], parts[2]};
    if (format.order == DateFormat::Order::MonthDayYear) std::swap(day, month);
    if (format.order == DateFormat::Order::YearMonthDay) std::swap(day, year);
    if (year < 100) year += 100 * (currentYear / 100);
    int shiftedMonth = month - 3;
    if (month <= 2) {
        shiftedMonth = month + 9;
        --year;
    }
    const int century = wholePart(year / 100.0);
    const int inCentury = year - 100 * century;
    return wholePart(daysIn400Years * static_cast<double>(century) / 4) + wholePart(daysIn4Years * inCentury / 4.0) +
           wholePart((153 * shiftedMonth + 2) / 5.0) + day + dayOfMarchFirstYearZero;
}

std::string julianToDate(int dayNumber, const DateFormat& format, int currentYear) {
    const double b = 4.0 * (dayNumber - dayOfMarchFirstYearZero) - 1;
    const int centuries = wholePart(b / daysIn400Years);
    int day = wholePart((b - static_cast<double>(daysIn400Years) * centuries) / 4);
    const int years = wholePart((4.0 * day + 3) / daysIn4Years);
    day = 4 * day + 3 - daysIn4Years * years;
    day = wholePart((day + 4) / 4.0);
    const int shiftedMonth = wholePart((5.0 * day - 3) / 153);
    day = 5 * day - 3 - 153 * shiftedMonth;
    day = wholePart((day + 5) / 5.0);
    int year = 100 * centuries + years;
    int month = shiftedMonth + 3;
    if (shiftedMonth >= 10) {
        month = shiftedMonth - 9;
        ++year;
    }

    std::string dayText = padded(day, format);
    std::string monthText = padded(month, format);
    std::string yearText = std::to_string(year);
    if (!format.fourDigitYear && year >= 1000 && year / 100 == currentYear / 100) yearText = yearText.substr(2);
    if (format.order == DateFormat::Order::MonthDayYear) std::swap(dayText, monthText);
    if (format.order == DateFormat::Order::YearMonthDay) std::swap(dayText, yearText);
    return dayText + format.separator + monthText + format.separator + yearText;
}

}  // namespace base
