#pragma once

#include <string>
#include <vector>

#include "base/random.h"
#include "exercises/6dates/parameters.h"

namespace dates {

/// What a row asks for, and so how its value reads and steps.
enum class Kind { Weekday = 1, Date = 2, Month = 3, Number = 4, MonthDays = 5, YesNo = 8, Year = 9, YearDays = 10 };

/// One answer row: a statement or question on the left, a value on the right.
struct Row {
    Kind kind = Kind::Number;
    /// A day number for weekdays and dates, else the month, count or year.
    int right = 0;
    int shown = 0;
    std::string caption;
    std::string text;
    bool ok = false;
    /// The row's place in its catalogue, from 1.
    int candidate = 0;
};

/// Today and the way dates are written.
struct Calendar {
    base::DateFormat format;
    int today = 0;  ///< day number
    int month = 1;
    int year = 2000;

    static Calendar of(const base::DateFormat& format, const base::DateTime& now);
    std::string dateText(int dayNumber) const;
    int firstOfMonth(int month, int year) const;
};

/// What lasts from task to task while the tasks are built.
struct Window {
    int skip = 0;
    int shownMonth = 0;
    bool shownMonthWrong = false;
};

/// Builds the rows of one task, from the window's first candidate on. The window never passes the last full screen
/// of the catalogue.
std::vector<Row> buildTask(const Parameters& parameters, const Calendar& calendar, Window& window,
                           base::Random& random);

/// The value text of a shown value.
std::string valueText(const Parameters& parameters, const Calendar& calendar, Kind kind, int value);
/// Steps a set row's value by +1 or -1 and judges it. False when the value stood at a bound (the warning sound).
bool stepRow(const Parameters& parameters, const Calendar& calendar, Row& row, int step);
/// Whether the shown value of a set or yes/no row is the right one.
bool shownIsRight(const Parameters& parameters, const Calendar& calendar, const Row& row);

/// The words of the yes and no boxes. Together 7 characters or longer, each is cut to its key letter.
struct AnswerWords {
    std::string yes;
    std::string no;
    /// The yes word's share of 126 design pixels: half when cut.
    int yesWidth = 63;
};
AnswerWords answerWords(const std::string& yes, const std::string& no);

enum class Tick { None, Yes, No };
bool judgeYesNo(const Row& row, Tick tick);
bool judgeTyped(const Parameters& parameters, const Calendar& calendar, const Row& row, const std::string& typed);

}  // namespace dates
