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

namespace base {
namespace {

TEST(DateFormat, SearchedSeparatorReadsThePictureOrKeepsTheDefault) {
    using Order = DateFormat::Order;
    struct Case {
        const char* text;
        Order order;
        char separator;
        bool fourDigits;
    };
    const Case cases[] = {
        {"TT.MM.JJJJ", Order::DayMonthYear, '.', true},
        {"mm/dd/yy", Order::MonthDayYear, '/', false},
        {"JJJJ-MM-TT", Order::YearMonthDay, '-', true},
        {"YYYY/MM/DD", Order::YearMonthDay, '/', true},
        {"DD.MM", Order::DayMonthYear, '.', true},
        // The right length but no separator: the default ".", so that today's date stays readable.
        {"DDMMYYYY", Order::DayMonthYear, '.', false},
    };
    for (const Case& test : cases) {
        const DateFormat format = setDateFormat(test.text, "", SeparatorAt::Searched);
        EXPECT_EQ(format.order, test.order) << test.text;
        EXPECT_EQ(format.separator, test.separator) << test.text;
        EXPECT_EQ(format.fourDigitYear, test.fourDigits) << test.text;
    }
    const DateFormat noSeparator = setDateFormat("DDMMYYYY", "0", SeparatorAt::Searched);
    EXPECT_EQ(julianToDate(dateToJulian("03.05.2007", noSeparator, 2007), noSeparator, 2007), "03.05.07");
}

TEST(TypedDate, ReadsAnySeparatorAndChecksTheCalendar) {
    const DateFormat dotted = setDateFormat("TT.MM.JJJJ", "", SeparatorAt::Searched);
    const std::optional<TypedDate> may = readTypedDate("3/5/2007", dotted, 2007);
    ASSERT_TRUE(may);
    EXPECT_EQ(weekdayIndex(may->dayNumber), 3);
    EXPECT_EQ(readTypedDate("1.1.2000", dotted, 2007)->dayNumber, 2451545);
    EXPECT_EQ(weekdayIndex(2451545), 5);
    EXPECT_EQ(readTypedDate("31.04.2007", dotted, 2007)->dayNumber, readTypedDate("1.5.2007", dotted, 2007)->dayNumber);
    EXPECT_EQ(readTypedDate("32.12.2006", dotted, 2007)->dayNumber, readTypedDate("1.1.2007", dotted, 2007)->dayNumber);
    EXPECT_EQ(readTypedDate("1.1.07", dotted, 2007)->dayNumber, readTypedDate("1.1.2007", dotted, 2007)->dayNumber);
    for (const char* unreadable : {"1..2007", ".1.2007", "1.1.", "112007"})
        EXPECT_FALSE(readTypedDate(unreadable, dotted, 2007)) << unreadable;
    // Typed far beyond any calendar: read, and outside it.
    EXPECT_GT(readTypedDate("99999999999.1.2007", dotted, 2007)->dayNumber, 2914694);
    EXPECT_LT(readTypedDate("1.1.-99999999999", dotted, 2007)->dayNumber, 2299161);
    EXPECT_EQ(checkDateText("1.1.99999999999", dotted, 2007), DateCheck::OutOfRange);

    struct Case {
        const char* text;
        DateCheck check;
    };
    const Case cases[] = {
        {"31.04.2007", DateCheck::BadDay},         {"29.02.2007", DateCheck::BadDay},
        {"29.02.2008", DateCheck::Valid},          {"12.13.2007", DateCheck::BadMonth},
        {"32.13.2007", DateCheck::BadDayAndMonth}, {"1.1.7", DateCheck::Unreadable},
        {"14.10.1582", DateCheck::OutOfRange},     {"15.10.1582", DateCheck::Valid},
        {"22.01.3268", DateCheck::Valid},          {"23.01.3268", DateCheck::OutOfRange},
    };
    for (const Case& test : cases) EXPECT_EQ(checkDateText(test.text, dotted, 2007), test.check) << test.text;
    const DateFormat slashed = setDateFormat("DD/MM/YYYY", "", SeparatorAt::Searched);
    EXPECT_EQ(checkDateText("1.5/2/2007", slashed, 2007), DateCheck::NotWhole);
}

TEST(Calendar, LeapYearsAndMonthLengths) {
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_TRUE(isLeapYear(2004));
    EXPECT_FALSE(isLeapYear(2007));
    EXPECT_EQ(daysInMonth(2, 1900), 28);
    EXPECT_EQ(daysInMonth(2, 2008), 29);
    EXPECT_EQ(daysInMonth(6, 2007), 30);
    EXPECT_EQ(daysInMonth(13, 2007), 31);
    const CalendarDate date = calendarDate(2451545);
    EXPECT_EQ(date.day, 1);
    EXPECT_EQ(date.month, 1);
    EXPECT_EQ(date.year, 2000);
}

}  // namespace
}  // namespace base
