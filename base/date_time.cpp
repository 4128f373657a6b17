#include "base/date_time.h"

#include <algorithm>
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

namespace {

/// The separator of a searched format or typed date: `preferred` where it stands anywhere, else the first of the three
/// that stands after the first character.
char searchSeparator(std::string_view text, char preferred) {
    if (text.find(preferred) != std::string_view::npos) return preferred;
    for (const char separator : {'.', '/', '-'}) {
        const size_t at = text.find(separator);
        if (at != std::string_view::npos && at >= 1) return separator;
    }
    return 0;
}

/// Fields too large for any calendar, as a client may type them, stay far outside it rather than beyond what an
/// integer holds.
int heldWhole(double value) {
    constexpr double farOutside = 1e9;
    return static_cast<int>(std::clamp(value, -farOutside, farOutside));
}

DateFormat searchedDateFormat(const std::string& format, std::string pad) {
    DateFormat result{.pad = std::move(pad)};
    result.valid = false;
    if (format.size() < 8 || format.size() > 10) return result;
    result.fourDigitYear = format.size() > 8;
    const char separator = searchSeparator(format, result.separator);
    // Without a separator every date, today's too, would be unreadable: keep the default.
    if (separator == 0) return result;
    result.separator = separator;
    const size_t letter = std::string_view("DTMMJY").find(format.front());
    if (letter == std::string_view::npos) return result;
    result.order = letter < 2   ? DateFormat::Order::DayMonthYear
                   : letter < 4 ? DateFormat::Order::MonthDayYear
                                : DateFormat::Order::YearMonthDay;
    result.valid = true;
    return result;
}

}  // namespace

DateFormat setDateFormat(std::string_view text, std::string pad, SeparatorAt separatorAt) {
    const std::string format = upper(trim(text));
    if (separatorAt == SeparatorAt::Searched) return searchedDateFormat(format, std::move(pad));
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

namespace {

double dayNumberOf(double day, double month, double year) {
    double shiftedMonth = month - 3;
    if (month <= 2) {
        shiftedMonth = month + 9;
        --year;
    }
    const double century = std::floor(year / 100);
    const double inCentury = year - 100 * century;
    return std::floor(daysIn400Years * century / 4) + std::floor(daysIn4Years * inCentury / 4) +
           std::floor((153 * shiftedMonth + 2) / 5) + day + dayOfMarchFirstYearZero;
}

}  // namespace

std::optional<TypedDate> readTypedDate(std::string_view text, const DateFormat& format, int currentYear) {
    const char separator = searchSeparator(text, format.separator);
    if (separator == 0) return std::nullopt;
    const size_t first = text.find(separator);
    if (first < 1) return std::nullopt;
    const std::string_view rest = text.substr(first + 1);
    const size_t second = rest.find(separator);
    if (second == std::string_view::npos || second < 1 || second + 1 == rest.size()) return std::nullopt;
    const double a = leadingNumber(text.substr(0, first));
    const double b = leadingNumber(rest.substr(0, second));
    const double c = leadingNumber(rest.substr(second + 1));
    TypedDate date{.day = a, .month = b, .year = c};
    if (format.order == DateFormat::Order::MonthDayYear) date = {.day = b, .month = a, .year = c};
    if (format.order == DateFormat::Order::YearMonthDay) date = {.day = c, .month = b, .year = a};
    if (date.year < 100) date.year += 100 * (currentYear / 100);
    date.dayNumber = heldWhole(dayNumberOf(date.day, date.month, date.year));
    return date;
}

bool isLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(int month, int year) {
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    if (month == 2) return isLeapYear(year) ? 29 : 28;
    return 31;
}

int weekdayIndex(int dayNumber) {
    return ((dayNumber % 7) + 7) % 7;
}

CalendarDate calendarDate(int dayNumber) {
    const DateFormat plain{.order = DateFormat::Order::YearMonthDay, .separator = '-'};
    const std::string text = julianToDate(dayNumber, plain, 0);
    const size_t first = text.find('-', 1);
    const size_t second = text.find('-', first + 1);
    return {.day = leadingInt(text.substr(second + 1)),
            .month = leadingInt(text.substr(first + 1)),
            .year = std::stoi(text.substr(0, first))};
}

DateCheck checkDateText(std::string_view text, const DateFormat& format, int currentYear) {
    if (text.size() <= 5) return DateCheck::Unreadable;
    const std::optional<TypedDate> date = readTypedDate(text, format, currentYear);
    if (!date) return DateCheck::Unreadable;
    int flags = 0;
    if (date->day < 1 || date->day > daysInMonth(heldWhole(date->month), heldWhole(date->year))) flags |= 1;
    if (date->month < 1 || date->month > 12) flags |= 2;
    if (flags != 0) return static_cast<DateCheck>(flags);
    if (date->dayNumber > 2914694 || date->dayNumber < 2299161) return DateCheck::OutOfRange;
    const CalendarDate back = calendarDate(date->dayNumber);
    if (back.day != date->day || back.month != date->month || back.year != date->year) return DateCheck::NotWhole;
    return DateCheck::Valid;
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
