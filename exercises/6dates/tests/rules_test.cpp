#include <gmock/gmock.h>

#include "exercises/6dates/account.h"
#include "exercises/6dates/rules.h"
#include "runtime/run/ending.h"

namespace dates {
namespace {

Parameters englishParameters(int modeBits, int rows) {
    Parameters p;
    p.weekdays = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    p.months = {"",     "January", "February",  "March",   "April",    "May",     "June",
                "July", "August",  "September", "October", "November", "December"};
    p.dayWords = {"", "The day before yesterday", "Yesterday", "Today", "Tomorrow", "The day after tomorrow"};
    p.phrases = {"", "What date is it ", "What day is it ", " is ", " was ", " the date ", "The "};
    for (int i = 1; i < 36; ++i) p.lines[static_cast<size_t>(i)] = "<" + std::to_string(i) + ">";
    p.lines[8] = " days";
    p.modes = base::Flags<Mode>(modeBits);
    p.rowsPerTask = rows;
    p.windowStep = rows;
    p.format = base::setDateFormat("DD.MM.YYYY", "0", base::SeparatorAt::Searched);
    return p;
}

// Thursday 3 May 2007.
const base::DateTime may3{.year = 2007, .month = 5, .day = 3};

TEST(Statements, TheCatalogueInOrderAndTrueWithoutChance) {
    const Parameters p = englishParameters(0b10, 10);
    const Calendar calendar = Calendar::of(p.format, may3);
    base::Random random(7);
    Window window;
    std::vector<Row> rows = buildTask(p, calendar, window, random);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].caption + rows[0].text, "Today is Thursday");
    EXPECT_EQ(rows[1].caption + rows[1].text, "Today is  the date 03.05.2007");
    EXPECT_EQ(rows[4].caption + rows[4].text, "Yesterday was Wednesday");
    EXPECT_EQ(rows[9].caption + rows[9].text, "The day before yesterday was  the date 01.05.2007");
    for (const Row& row : rows) EXPECT_TRUE(judgeYesNo(row, Tick::Yes)) << row.candidate;

    window.skip = 10;
    rows = buildTask(p, calendar, window, random);
    EXPECT_EQ(rows[0].caption + rows[0].text, "<13>May");
    EXPECT_EQ(rows[1].caption + rows[1].text, "<16>May<18>31 <19>");
    EXPECT_EQ(rows[4].candidate, 15);
    // The last leap year before 2007, or the next one after it, by the draw.
    EXPECT_EQ(rows[4].right, rows[4].caption == "<4> " ? 2004 : 2008);
    EXPECT_EQ(rows[4].text, std::to_string(rows[4].right));
    EXPECT_EQ(rows[5].caption + rows[5].text, "<6> 2007<7>365 days");
    EXPECT_EQ(rows[6].caption + rows[6].text, "<6> 2010<7>365 days");
    EXPECT_EQ(rows[7].caption + rows[7].text, "<6> 2012<7>366 days");
    for (const Row& row : rows) EXPECT_EQ(row.shown, row.right) << row.candidate;
}

TEST(Statements, WithCertainChanceTheChangingOnesAreWrong) {
    Parameters p = englishParameters(0b10, 10);
    p.changeChance = 1;
    const Calendar calendar = Calendar::of(p.format, may3);
    base::Random random(3);
    Window window;
    const std::vector<Row> rows = buildTask(p, calendar, window, random);
    EXPECT_EQ(rows[0].shown, rows[0].right);
    EXPECT_EQ(rows[1].shown, rows[1].right);
    for (size_t r = 2; r < rows.size(); ++r) {
        EXPECT_NE(rows[r].shown, rows[r].right) << r;
        EXPECT_TRUE(judgeYesNo(rows[r], Tick::No));
        EXPECT_FALSE(judgeYesNo(rows[r], Tick::None));
    }
    EXPECT_EQ(rows[2].text, "Saturday");  // tomorrow, one day on
}

TEST(Window, StopsAtTheLastFullScreenOfItsCatalogue) {
    for (const int modeBits : {0, 0b10}) {
        const Parameters p = englishParameters(modeBits, 4);
        const Calendar calendar = Calendar::of(p.format, may3);
        base::Random random(1);
        Window window{.skip = 40};
        const std::vector<Row> rows = buildTask(p, calendar, window, random);
        const int candidates = p.typed() ? questionCandidates : statementCandidates;
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows.back().candidate, candidates);
        EXPECT_EQ(window.skip, candidates - 4);
        for (const Row& row : rows) EXPECT_FALSE(row.caption.empty());
    }
}

TEST(Questions, TypedAnswersAreJudgedByKind) {
    Parameters p = englishParameters(0, 10);
    const Calendar calendar = Calendar::of(p.format, may3);
    base::Random random(1);
    Window window;
    std::vector<Row> rows = buildTask(p, calendar, window, random);
    EXPECT_EQ(rows[0].caption, "What day is it Today?");
    EXPECT_TRUE(judgeTyped(p, calendar, rows[0], "thursday"));
    EXPECT_FALSE(judgeTyped(p, calendar, rows[0], "thu"));
    EXPECT_FALSE(judgeTyped(p, calendar, rows[0], ""));
    p.modes = base::Flags<Mode>(1);
    EXPECT_TRUE(judgeTyped(p, calendar, rows[0], "thu"));
    EXPECT_TRUE(judgeTyped(p, calendar, rows[0], "Thursday!"));
    EXPECT_FALSE(judgeTyped(p, calendar, rows[0], "th"));
    // Tomorrow's date in any separator, and a day past the month's end that runs into it.
    EXPECT_TRUE(judgeTyped(p, calendar, rows[3], "4/5/2007"));
    EXPECT_TRUE(judgeTyped(p, calendar, rows[3], "04.05.07"));
    EXPECT_FALSE(judgeTyped(p, calendar, rows[3], "3.5.2007"));
    EXPECT_FALSE(judgeTyped(p, calendar, rows[3], "tomorrow"));

    window.skip = 10;
    rows = buildTask(p, calendar, window, random);
    EXPECT_EQ(rows[0].caption, "<13><21>");
    EXPECT_TRUE(judgeTyped(p, calendar, rows[0], "may"));
    EXPECT_TRUE(judgeTyped(p, calendar, rows[4], "jun"));  // the month after
    EXPECT_EQ(rows[2].right, 30);                          // April
    EXPECT_TRUE(judgeTyped(p, calendar, rows[2], "30 days"));
    EXPECT_FALSE(judgeTyped(p, calendar, rows[2], "days"));
    EXPECT_EQ(rows[6].caption, "<22>February 2007?");
    EXPECT_EQ(rows[6].right, 28);

    window.skip = 22;
    rows = buildTask(p, calendar, window, random);
    EXPECT_EQ(rows[0].candidate, 17);  // the last full screen of ten
    EXPECT_EQ(rows.back().caption, "<26> 2010?");
    EXPECT_EQ(rows.back().right, 365);
}

TEST(SetRows, StepWithinTheirRanges) {
    const Parameters p = englishParameters(0b100, 1);
    const Calendar calendar = Calendar::of(p.format, may3);
    Row month{.kind = Kind::Month, .right = 1, .shown = 12};
    EXPECT_TRUE(stepRow(p, calendar, month, 1));
    EXPECT_EQ(month.text, "January");
    EXPECT_TRUE(month.ok);
    stepRow(p, calendar, month, -1);
    EXPECT_EQ(month.shown, 12);
    Row days{.kind = Kind::MonthDays, .right = 31, .shown = 31};
    EXPECT_FALSE(stepRow(p, calendar, days, 1));
    EXPECT_EQ(days.shown, 31);
    EXPECT_TRUE(days.ok);
    Row year{.kind = Kind::YearDays, .right = 366, .shown = 365};
    EXPECT_TRUE(stepRow(p, calendar, year, -1));
    EXPECT_EQ(year.shown, 366);
    EXPECT_TRUE(year.ok);
    Row date{.kind = Kind::Date, .right = calendar.today + 1, .shown = calendar.today};
    stepRow(p, calendar, date, 1);
    EXPECT_EQ(date.text, "04.05.2007");
    EXPECT_TRUE(date.ok);
}

std::vector<Row> rowsOf(std::initializer_list<bool> oks) {
    std::vector<Row> rows;
    for (const bool ok : oks) rows.push_back({.ok = ok});
    return rows;
}

TEST(AnswerWords, TogetherSevenCharactersOrMoreAreCutToTheirKeyLetters) {
    const AnswerWords kept = answerWords("Ja", "Nein");
    EXPECT_EQ(kept.yes, "Ja");
    EXPECT_EQ(kept.no, "Nein");
    EXPECT_EQ(kept.yesWidth, 42);
    const AnswerWords cut = answerWords("jawohl", "n\u00F6");
    EXPECT_EQ(cut.yes, "J");
    EXPECT_EQ(cut.no, "N");
    EXPECT_EQ(cut.yesWidth, 63);
    EXPECT_EQ(answerWords("Oui", "Nein").yes, "O");
}

/// Books a task in the account and, as the form's answer() does, in the tally.
Verdict book(Account& account, runtime::Tally& tally, const std::vector<Row>& rows, int taskNumber, double seconds,
             bool afterDemonstration, Window& window) {
    const Verdict verdict = account.evaluate(rows, taskNumber, afterDemonstration, window);
    tally.add(
        {.right = verdict.rightRows, .wrong = verdict.wrongRows, .seconds = seconds, .points = verdict.percentRight});
    return verdict;
}

/// What the end of a run stores: the tally's counts and times of rows and its mean per cent, then the account's.
formats::GeneralResultRecord stored(const Account& account, const runtime::Tally& tally, int rows) {
    formats::GeneralResultRecord record;
    tally.store(record, rows);
    tally.storeMeanPoints(record);
    runtime::Legend legend(record);
    account.legend(legend, tally);
    return record;
}

TEST(Account, ListsHalvesAndTheWindow) {
    Parameters p = englishParameters(0b10, 4);
    Account account(p, 3);
    runtime::Tally tally(3);
    Window window{.skip = 4};
    const Verdict verdict = book(account, tally, rowsOf({true, true, false, true}), 1, 10, false, window);
    EXPECT_DOUBLE_EQ(verdict.percentRight, 75);
    EXPECT_EQ(window.skip, 8);
    book(account, tally, rowsOf({true, true, true, true}), 2, 20, true, window);
    book(account, tally, rowsOf({false, false, false, false}), 3, 30, false, window);
    EXPECT_EQ(account.lists(), (formats::TaskLists{.values = {1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0},
                                                   .items = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                                                   .helpText = "-a-"}));
    account.demonstrationShown(3);
    const formats::GeneralResultRecord record = stored(account, tally, 4);
    // Of 3 tasks the first two are the first half.
    EXPECT_DOUBLE_EQ(record.score, 175.0 / 3);
    EXPECT_DOUBLE_EQ(record.firstHalfScore, 87.5);
    EXPECT_DOUBLE_EQ(record.secondHalfScore, 0);
    EXPECT_DOUBLE_EQ(record.firstHalfTime, 30.0 / 8);
    EXPECT_DOUBLE_EQ(record.secondHalfTime, 30.0 / 4);
    EXPECT_DOUBLE_EQ(record.meanTime, 60.0 / 12);
    // The demonstration's seconds count in the time per right row.
    EXPECT_DOUBLE_EQ(record.timePerRight, 63.0 / 7);
    EXPECT_EQ(record.rightCount, 7);
    EXPECT_EQ(record.wrongCount, 5);
    EXPECT_EQ(record.firstHalfWrongCount, 1);
    EXPECT_EQ(record.helpCount, 1);
    EXPECT_EQ(record.count3, 16);
    EXPECT_EQ(account.rowsDone(), 12);
}

TEST(Account, ARunOfOneTaskIsAllSecondHalfAndOneOfNoneScoresNothing) {
    const Parameters p = englishParameters(0b10, 2);
    Account account(p, 1);
    runtime::Tally tally(1);
    Window window;
    book(account, tally, rowsOf({true, false}), 1, 8, false, window);
    const formats::GeneralResultRecord record = stored(account, tally, 2);
    EXPECT_DOUBLE_EQ(record.score, 50);
    EXPECT_EQ(record.firstHalfScore, formats::notMeasured);
    EXPECT_DOUBLE_EQ(record.secondHalfScore, 50);
    EXPECT_EQ(record.firstHalfTime, formats::notMeasuredReal);
    EXPECT_EQ(record.firstHalfWrongCount, formats::notMeasured);

    const formats::GeneralResultRecord none = stored(Account(p, 0), runtime::Tally(0), 2);
    EXPECT_DOUBLE_EQ(none.score, 0);
    EXPECT_DOUBLE_EQ(none.meanTime, 0);
    EXPECT_EQ(none.secondHalfScore, formats::notMeasured);
    EXPECT_EQ(none.timePerRight, formats::notMeasured);
}

TEST(Account, TheAdaptiveWindowMovesAfterTwoRightFirstRows) {
    Parameters p = englishParameters(0b10, 2);
    p.windowStep = 0;
    p.adaptive = true;
    Account account(p, 4);
    Window window;
    account.evaluate(rowsOf({true, false}), 1, false, window);  // first right, second wrong, none before
    EXPECT_EQ(window.skip, 0);
    account.evaluate(rowsOf({true, false}), 2, false, window);  // first right now and before
    EXPECT_EQ(window.skip, 1);
    account.evaluate(rowsOf({false, true}), 3, false, window);
    account.evaluate(rowsOf({true, true}), 4, false, window);
    EXPECT_EQ(window.skip, 2);
    EXPECT_THAT(account.lists().helpText, testing::Optional(testing::EndsWith("----")));
    EXPECT_EQ(account.lists().levelText, "0101");
    EXPECT_EQ(stored(account, runtime::Tally(4), 2).level, 2);
}

}  // namespace
}  // namespace dates
