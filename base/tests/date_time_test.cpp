#include "base/date_time.h"

#include <gmock/gmock.h>

namespace base {
namespace {

constexpr int thisYear = 2026;

TEST(DateFormat, ReadsOrderSeparatorAndYearDigits) {
    using Order = DateFormat::Order;
    struct Case {
        const char* text;
        Order order;
        char separator;
        bool fourDigits;
        bool valid;
    };
    const Case cases[] = {
        {"DD.MM.YY", Order::DayMonthYear, '.', false, true},
        {" tt.mm.jjjj ", Order::DayMonthYear, '.', true, true},
        {"MM/DD/YYYY", Order::MonthDayYear, '/', true, true},
        {"YY-MM-DD", Order::YearMonthDay, '-', false, true},
        {"JJ.MM.TT", Order::YearMonthDay, '.', false, true},
        // A year-first format of four digits has no separator in third place: the default.
        {"YYYY-MM-DD", Order::DayMonthYear, '.', true, false},
        {"", Order::DayMonthYear, '.', true, false},
        {"DD:MM:YY", Order::DayMonthYear, '.', true, false},
        {"XX.MM.YY", Order::DayMonthYear, '.', true, false},
        {"DD.MM.YYYYY", Order::DayMonthYear, '.', true, false},
    };
    for (const Case& test : cases) {
        const DateFormat format = setDateFormat(test.text);
        EXPECT_EQ(format.order, test.order) << test.text;
        EXPECT_EQ(format.separator, test.separator) << test.text;
        EXPECT_EQ(format.fourDigitYear, test.fourDigits) << test.text;
        EXPECT_EQ(format.valid, test.valid) << test.text;
    }
}

TEST(DateFormat, DayNumbersCountCalendarDays) {
    const DateFormat format = setDateFormat("DD.MM.YYYY", "0");
    const auto day = [&](const char* text) { return dateToJulian(text, format, thisYear); };
    // A known day number: 1 January 2000 is day 2451545.
    EXPECT_EQ(day("01.01.2000"), 2451545);
    EXPECT_EQ(day("01.03.2025") - day("28.02.2025"), 1);
    EXPECT_EQ(day("01.03.2024") - day("28.02.2024"), 2);
    EXPECT_EQ(day("01.03.1900") - day("28.02.1900"), 1);
    EXPECT_EQ(day("01.03.2000") - day("28.02.2000"), 2);
    EXPECT_EQ(day("01.01.2027") - day("31.12.2026"), 1);
    for (const char* date : {"29.02.2024", "31.12.1999", "01.01.2000", "15.07.1789", "05.03.2026"}) {
        EXPECT_EQ(julianToDate(day(date), format, thisYear), date);
    }
}

TEST(DateFormat, WritesPaddingOrderAndTwoDigitYears) {
    const int day = dateToJulian("5.3.2026", setDateFormat("DD.MM.YYYY"), thisYear);
    EXPECT_EQ(julianToDate(day, setDateFormat("DD.MM.YY", "0"), thisYear), "05.03.26");
    EXPECT_EQ(julianToDate(day, setDateFormat("DD.MM.YY"), thisYear), "5.3.26");
    EXPECT_EQ(julianToDate(day, setDateFormat("MM/DD/YYYY", " "), thisYear), " 3/ 5/2026");
    EXPECT_EQ(julianToDate(day, setDateFormat("YY-MM-DD", "0"), thisYear), "26-03-05");
    // Another century keeps its four digits.
    const int old = dateToJulian("24.12.1999", setDateFormat("DD.MM.YYYY"), thisYear);
    EXPECT_EQ(julianToDate(old, setDateFormat("DD.MM.YY"), thisYear), "24.12.1999");
    // Two-digit years read back as this century's.
    EXPECT_EQ(dateToJulian("26-03-05", setDateFormat("YY-MM-DD"), thisYear), day);
    EXPECT_EQ(dateToJulian("03/05/26", setDateFormat("MM/DD/YY"), thisYear), day);
}

}  // namespace
}  // namespace base
