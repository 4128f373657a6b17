#include "exercises/6dates/rules.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/texts.h"

namespace dates {
namespace {

/// A number as the result lists and sentences write it: a blank in front of one that is not negative.
std::string signed_(int number) {
    return (number >= 0 ? " " : "") + std::to_string(number);
}

int nextMonth(int month) {
    return month % 12 + 1;
}

int previousMonth(int month) {
    return month == 1 ? 12 : month - 1;
}

int previousLeapYear(int year) {
    while (!base::isLeapYear(year)) --year;
    return year;
}

int nextLeapYear(int year) {
    while (!base::isLeapYear(year)) ++year;
    return year;
}

std::string capitals(std::string_view text) {
    return runtime::upperCaseOem(base::trim(text), {}, runtime::MisreadLetters::Capitalised);
}

/// Fills the rows of one catalogue in its fixed order. Every candidate is counted; one before the window is not
/// built and draws nothing.
class Builder {
public:
    Builder(const Parameters& parameters, const Calendar& calendar, int skip, base::Random& random)
        : p_(parameters), c_(calendar), skip_(skip), random_(random) {}

    /// The next candidate's row, or nothing before the window.
    Row* next() {
        ++counter_;
        if (counter_ <= skip_) return nullptr;
        rows_.push_back({.candidate = counter_});
        return &rows_.back();
    }

    int chance() { return random_.chance(p_.changeChance) ? 1 : 0; }
    double unit() { return random_.unit(); }
    int randomInt(int count) { return 1 + random_.below(count); }

    void dayRow(Row& row, Kind kind, std::string caption, int right, int shown) {
        row.kind = kind;
        row.caption = std::move(caption);
        row.right = right;
        row.shown = shown;
        row.text = valueText(p_, c_, kind, shown);
    }

    /// "February has 28 days": wrong, it shows the other February count or the other of 30 and 31.
    void monthDaysRow(Row& row, int month) {
        row.kind = Kind::MonthDays;
        row.right = base::daysInMonth(month, c_.year);
        row.shown = row.right;
        if (chance() == 1) {
            if (month == 2)
                row.shown = row.right == 29 ? 28 : 29;
            else
                row.shown = row.right == 30 ? 31 : 30;
        }
        row.caption = p_.line(16) + p_.months.at(month) + (month == 2 ? signed_(c_.year) : "") + p_.line(18);
        row.text = std::to_string(row.shown) + " " + p_.line(19);
    }

    void yearDaysRow(Row& row, int year) {
        row.kind = Kind::YearDays;
        int first = 365;
        int second = 366;
        if (base::isLeapYear(year)) std::swap(first, second);
        row.right = first;
        if (unit() < p_.changeChance) std::swap(first, second);
        row.shown = first;
        row.caption = p_.line(6) + signed_(year) + p_.line(7);
        row.text = std::to_string(first) + p_.line(8);
    }

    std::vector<Row> statements(Window& window);
    std::vector<Row> questions();

private:
    const Parameters& p_;
    const Calendar& c_;
    int skip_;
    base::Random& random_;
    int counter_ = 0;
    std::vector<Row> rows_;
};

std::vector<Row> Builder::statements(Window& window) {
    const int t = c_.today;
    const auto& day = p_.dayWords;
    const auto& phrase = p_.phrases;
    if (Row* row = next()) dayRow(*row, Kind::Weekday, day[3] + phrase[3], t, t);
    if (Row* row = next()) dayRow(*row, Kind::Date, day[3] + phrase[3] + phrase[5], t, t);
    struct Near {
        int dayWord;
        int offset;
        int phrase;
    };
    for (const Near near : {Near{4, 1, 3}, Near{2, -1, 4}, Near{5, 2, 3}, Near{1, -2, 4}}) {
        const int direction = near.offset > 0 ? 1 : -1;
        if (Row* row = next())
            dayRow(*row, Kind::Weekday, day[near.dayWord] + phrase[near.phrase], t + near.offset,
                   t + near.offset + direction * chance());
        if (Row* row = next())
            dayRow(*row, Kind::Date, day[near.dayWord] + phrase[near.phrase] + phrase[5], t + near.offset,
                   t + near.offset + direction * chance());
    }

    // The month shown by the month statement is drawn in every task: wrong, the next or the previous month.
    int month = c_.month;
    if (chance() == 1) {
        month = nextMonth(c_.month);
        if (unit() < 0.5) month = previousMonth(c_.month);
    }
    if (Row* row = next()) {
        dayRow(*row, Kind::Month, p_.line(13), c_.month, month);
        window.shownMonth = month;
        window.shownMonthWrong = month != c_.month;
    }
    if (Row* row = next()) monthDaysRow(*row, month);
    if (Row* row = next()) {
        if (!window.shownMonthWrong) {
            int right = 0;
            int shown = 0;
            std::string caption;
            if (unit() < 0.5) {
                right = nextMonth(c_.month);
                shown = chance() == 1 ? nextMonth(right) : right;
                caption = p_.line(14);
            } else {
                right = previousMonth(c_.month);
                shown = chance() == 1 ? previousMonth(right) : right;
                caption = p_.line(15);
            }
            dayRow(*row, Kind::Month, caption, right, shown);
            month = shown;
        } else {
            // A third month, neither the one shown wrongly nor the one asked next.
            while (month == window.shownMonth) month = randomInt(12);
            int other = randomInt(12);
            while (other == month || other == window.shownMonth) other = randomInt(12);
            monthDaysRow(*row, other);
        }
    }
    if (Row* row = next()) monthDaysRow(*row, month);
    if (Row* row = next()) {
        int leapYear = 0;
        int shown = 0;
        std::string caption;
        if (unit() < 0.5 && !base::isLeapYear(c_.year)) {
            leapYear = previousLeapYear(c_.year);
            caption = p_.line(4) + " ";
            shown = unit() < p_.changeChance ? leapYear - 2 : leapYear;
        } else {
            leapYear = nextLeapYear(c_.year + 1);
            caption = p_.line(5) + " ";
            shown = unit() < p_.changeChance ? leapYear + 2 : leapYear;
        }
        dayRow(*row, Kind::Year, caption, leapYear, shown);
    }
    if (Row* row = next()) yearDaysRow(*row, c_.year);
    // The later years are even ones.
    const int evenYear = c_.year + c_.year % 2;
    for (const int ahead : {2, 4, 6, 8, 14})
        if (Row* row = next()) yearDaysRow(*row, evenYear + ahead);
    if (Row* row = next()) {
        const int c = chance();
        const int month1 = nextMonth(c_.month);
        const int year1 = c_.month == 12 ? c_.year + 1 : c_.year;
        const int days = c_.firstOfMonth(month1, year1) - t - c;
        dayRow(*row, Kind::Month, p_.line(9) + signed_(days) + " " + p_.line(10), c == 1 ? c_.month : month1, month1);
    }
    if (Row* row = next()) {
        const int c = chance();
        const int month1 = previousMonth(c_.month);
        const int days = t - c_.firstOfMonth(c_.month, c_.year) + 1 - c;
        dayRow(*row, Kind::Month, p_.line(11) + signed_(days) + " " + p_.line(12), c == 1 ? c_.month : month1, month1);
    }
    for (const int direction : {-1, 1}) {
        if (Row* row = next()) {
            const int right = t + direction * (4 + randomInt(4));
            const int c1 = chance();
            const int c2 = chance();
            dayRow(*row, Kind::Weekday, phrase[6] + c_.dateText(right) + phrase[direction < 0 ? 4 : 3], right,
                   right + direction * (c1 + c2));
        }
    }
    return std::move(rows_);
}

std::vector<Row> Builder::questions() {
    const int t = c_.today;
    const auto& day = p_.dayWords;
    const auto& phrase = p_.phrases;
    auto ask = [&](Kind kind, std::string caption, int right) {
        if (Row* row = next()) {
            row->kind = kind;
            row->caption = std::move(caption);
            row->right = right;
            row->shown = right;
        }
    };
    struct Near {
        int dayWord;
        int offset;
    };
    for (const Near near : {Near{3, 0}, Near{4, 1}, Near{2, -1}, Near{5, 2}, Near{1, -2}}) {
        ask(Kind::Weekday, phrase[2] + day[near.dayWord] + "?", t + near.offset);
        ask(Kind::Date, phrase[1] + day[near.dayWord] + "?", t + near.offset);
    }
    ask(Kind::Month, p_.line(13) + p_.line(21), c_.month);
    ask(Kind::Number, p_.line(23), base::daysInMonth(c_.month, c_.year));
    const int previous = previousMonth(c_.month);
    const int following = nextMonth(c_.month);
    ask(Kind::Number, p_.line(24), base::daysInMonth(previous, c_.year));
    ask(Kind::Number, p_.line(25), base::daysInMonth(following, c_.year));
    ask(Kind::Month, p_.line(14) + p_.line(21) + "?", following);
    ask(Kind::Month, p_.line(15) + p_.line(21) + "?", previous);
    ask(Kind::Number, p_.line(22) + p_.months[2] + signed_(c_.year) + "?", base::daysInMonth(2, c_.year));
    for (const auto& [first, count] : {std::pair{2, 4}, std::pair{7, 5}}) {
        if (Row* row = next()) {
            const int month = first + randomInt(count);
            row->kind = Kind::Number;
            row->caption = p_.line(22) + p_.months.at(month) + "?";
            row->right = base::daysInMonth(month, c_.year);
            row->shown = row->right;
        }
    }
    for (const int direction : {-1, 1}) {
        if (Row* row = next()) {
            row->kind = Kind::Weekday;
            row->right = t + direction * (4 + randomInt(4));
            row->shown = row->right;
            row->caption = phrase[2] + phrase[6] + c_.dateText(row->right) + "?";
        }
    }
    ask(Kind::Number, p_.line(26) + signed_(c_.year) + "?", base::isLeapYear(c_.year) ? 366 : 365);
    for (const int year : {2000, 1996, 2004, 2010})
        ask(Kind::Number, p_.line(26) + signed_(year) + "?", base::isLeapYear(year) ? 366 : 365);
    return std::move(rows_);
}

std::string weekdayOf(const Parameters& parameters, int dayNumber) {
    return parameters.weekdays.at(static_cast<size_t>(base::weekdayIndex(dayNumber)));
}

}  // namespace

Calendar Calendar::of(const base::DateFormat& format, const base::DateTime& now) {
    Calendar calendar{.format = format, .month = now.month, .year = now.year};
    calendar.today = base::dateToJulian(now.dayFirst('.'), base::DateFormat{}, now.year);
    return calendar;
}

std::string Calendar::dateText(int dayNumber) const {
    return base::julianToDate(dayNumber, format, year);
}

int Calendar::firstOfMonth(int month1, int year1) const {
    return base::dateToJulian("1." + std::to_string(month1) + "." + std::to_string(year1), base::DateFormat{}, year);
}

std::vector<Row> buildTask(const Parameters& parameters, const Calendar& calendar, Window& window,
                           base::Random& random) {
    const int candidates = parameters.typed() ? questionCandidates : statementCandidates;
    window.skip = std::clamp(window.skip, 0, std::max(0, candidates - parameters.rowsPerTask));
    Builder builder(parameters, calendar, window.skip, random);
    std::vector<Row> rows = parameters.typed() ? builder.questions() : builder.statements(window);
    rows.resize(static_cast<size_t>(std::min<int>(parameters.rowsPerTask, static_cast<int>(rows.size()))));
    if (parameters.typed())
        for (Row& row : rows) row.text.clear();
    if (parameters.setting())
        for (Row& row : rows) row.ok = shownIsRight(parameters, calendar, row);
    return rows;
}

std::string valueText(const Parameters& parameters, const Calendar& calendar, Kind kind, int value) {
    switch (kind) {
        case Kind::Weekday:
            return weekdayOf(parameters, value);
        case Kind::Date:
            return calendar.dateText(value);
        case Kind::Month:
            return parameters.months.at(static_cast<size_t>(std::clamp(value, 1, 12)));
        case Kind::MonthDays:
        case Kind::YearDays:
            return std::to_string(value) + parameters.line(8);
        case Kind::YesNo:
            return parameters.line(value == 1 ? 2 : 3);
        case Kind::Year:
        case Kind::Number:
            return std::to_string(value);
    }
    return {};
}

bool stepRow(const Parameters& parameters, const Calendar& calendar, Row& row, int step) {
    bool withinBounds = true;
    int value = row.shown + step;
    auto hold = [&](int low, int high) {
        if (value < low || value > high) withinBounds = false;
        value = std::clamp(value, low, high);
    };
    switch (row.kind) {
        case Kind::Month:
            if (value > 12) value = value % 13 + 1;
            while (value < 1) value += 12;
            break;
        case Kind::MonthDays:
            hold(28, 31);
            break;
        case Kind::Year:
            hold(1583, 3267);
            break;
        case Kind::YesNo:
            value = value < 0 ? 1 : value > 1 ? 0 : value;
            break;
        case Kind::YearDays:
            value = value < 365 ? 366 : value > 366 ? 365 : value;
            break;
        default:
            break;
    }
    row.shown = value;
    if (row.kind != Kind::Number) row.text = valueText(parameters, calendar, row.kind, value);
    row.ok = shownIsRight(parameters, calendar, row);
    return withinBounds;
}

bool shownIsRight(const Parameters& parameters, const Calendar& calendar, const Row& row) {
    const std::string text = capitals(row.text);
    auto sameName = [&](const std::string& name) {
        const std::string wanted = capitals(name);
        if (parameters.has(Mode::ShortNames)) return text.substr(0, 3) == wanted.substr(0, 3);
        return text == wanted;
    };
    switch (row.kind) {
        case Kind::Weekday:
            return sameName(weekdayOf(parameters, row.right));
        case Kind::Date: {
            if (base::checkDateText(text, calendar.format, calendar.year) != base::DateCheck::Valid) return false;
            return base::readTypedDate(text, calendar.format, calendar.year)->dayNumber == row.right;
        }
        case Kind::Month:
            return sameName(parameters.months.at(static_cast<size_t>(row.right)));
        case Kind::YesNo:
            return row.shown == row.right;
        case Kind::Number:
        case Kind::MonthDays:
        case Kind::Year:
        case Kind::YearDays:
            return static_cast<float>(base::leadingNumber(text)) == static_cast<float>(row.right);
    }
    return false;
}

AnswerWords answerWords(const std::string& yes, const std::string& no) {
    const std::vector<std::string> yesLetters = base::characters(yes);
    const std::vector<std::string> noLetters = base::characters(no);
    const int yesLength = static_cast<int>(yesLetters.size());
    const int both = yesLength + static_cast<int>(noLetters.size());
    const auto key = [](const std::vector<std::string>& letters) {
        return letters.empty() ? std::string()
                               : runtime::upperCaseOem(letters.front(), {}, runtime::MisreadLetters::Capitalised);
    };
    if (both >= 7) return {key(yesLetters), key(noLetters)};
    return {yes, no, both == 0 ? 63 : static_cast<int>(base::roundHalfEven(126.0 * yesLength / both))};
}

bool judgeYesNo(const Row& row, Tick tick) {
    if (tick == Tick::Yes) return row.shown == row.right;
    if (tick == Tick::No) return row.shown != row.right;
    return false;
}

bool judgeTyped(const Parameters& parameters, const Calendar& calendar, const Row& row, const std::string& typed) {
    const std::string text = capitals(typed);
    switch (row.kind) {
        case Kind::Weekday: {
            const std::string wanted = capitals(weekdayOf(parameters, row.right));
            if (text.empty()) return false;
            if (parameters.has(Mode::ShortNames)) return text.substr(0, 3) == wanted.substr(0, 3);
            return text == wanted;
        }
        case Kind::Date: {
            const std::optional<base::TypedDate> date = base::readTypedDate(text, calendar.format, calendar.year);
            return date && calendar.dateText(date->dayNumber) == calendar.dateText(row.right);
        }
        case Kind::Month: {
            const std::string wanted = capitals(parameters.months.at(static_cast<size_t>(row.right)));
            return text == wanted || (!text.empty() && text.substr(0, 3) == wanted.substr(0, 3));
        }
        default:
            return static_cast<float>(base::leadingNumber(text)) == static_cast<float>(row.right);
    }
}

}  // namespace dates
