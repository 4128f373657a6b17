#pragma once

#include <compare>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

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

/// How dates are written in a data file's own format, such as "DD.MM.YY" or "MM/DD/YYYY".
struct DateFormat {
    enum class Order { DayMonthYear = 1, MonthDayYear = 2, YearMonthDay = 3 };

    Order order = Order::DayMonthYear;
    char separator = '.';
    bool fourDigitYear = true;
    /// Whether the text that it was made from could be read; if not, it is the default above.
    bool valid = true;
    /// Put in front of a day or month of one digit, such as "0" or " ".
    std::string pad = {};
};

/// Where a format text names its separator: in its third character, or anywhere (the first of ".", "/" and "-" after
/// the first character; "." when it stands anywhere).
enum class SeparatorAt { ThirdCharacter, Searched };

/// From a text of 8 to 10 characters: its first letter gives the order (D or T day first, M month first, Y or J year
/// first), its third character the separator, and more than 8 characters a four-digit year. A year-first format with
/// a four-digit year has no separator in third place, so it falls back to the default, as any other text does.
/// With `SeparatorAt::Searched` the year width follows from the length alone, and a text without a separator keeps
/// the default ".".
DateFormat setDateFormat(std::string_view text, std::string pad = {},
                         SeparatorAt separatorAt = SeparatorAt::ThirdCharacter);

/// The day number of a date written in `format`. Each part is the number at its start. A year below 100 is one of the
/// century of `currentYear`.
int dateToJulian(std::string_view text, const DateFormat& format, int currentYear);

/// The date of a day number, written in `format`: day and month padded, and the year of two digits when the format
/// has them and the year is of the century of `currentYear`.
std::string julianToDate(int dayNumber, const DateFormat& format, int currentYear);

/// A date that a person typed, read with any of the separators ".", "/" and "-" (the format's own first).
struct TypedDate {
    int dayNumber = 0;
    double day = 0;
    double month = 0;
    /// With the century added to a year below 100.
    double year = 0;
};

/// The typed date, or nothing when it lacks two separators with a field before each. Each field is the number at its
/// start; a day or month past the end of its range runs on into the next month or year.
std::optional<TypedDate> readTypedDate(std::string_view text, const DateFormat& format, int currentYear);

/// Why a typed date is no date of the calendar.
enum class DateCheck {
    Valid = 0,
    Unreadable = -1,
    OutOfRange = -2,
    BadDay = 1,
    BadMonth = 2,
    BadDayAndMonth = 3,
    NotWhole = 4
};
DateCheck checkDateText(std::string_view text, const DateFormat& format, int currentYear);

bool isLeapYear(int year);
/// 28 to 31; 31 for a month outside 1 to 12.
int daysInMonth(int month, int year);
/// 0 is Monday.
int weekdayIndex(int dayNumber);
/// The day, month and year of a day number.
struct CalendarDate {
    int day = 1;
    int month = 1;
    int year = 2000;
};
CalendarDate calendarDate(int dayNumber);

}  // namespace base
