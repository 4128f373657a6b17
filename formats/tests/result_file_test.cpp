#include "formats/result_file.h"

#include <gmock/gmock.h>

namespace formats {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

const std::string numbered =
    "\"g\",1.5,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,\"B\",19,\"x\",21,22,23,24,25,26,27,28\r\n";

GeneralResultRecord withLists(int word) {
    return {.listFlags = base::Flags<ListFlag>(word)};
}

TEST(Results, ValuesKeepTheirPlacesInEveryLayout) {
    const auto g = std::get<GeneralResultRecord>(parseResults(numbered).at(0));
    EXPECT_THAT((std::vector{g.score, g.firstHalfScore, g.secondHalfScore, g.meanTime, g.timePerRight, g.firstHalfTime,
                             g.secondHalfTime, g.real3, g.real4}),
                ElementsAre(1.5, 2, 3, 4, 5, 13, 14, 15, 28));
    EXPECT_THAT((std::vector{g.rightCount, g.wrongCount, g.firstHalfWrongCount, g.helpCount, g.count1, g.count2,
                             g.count3, g.taskNo, g.listFlags.word(), g.resultState.word(), g.stateWord1.word(),
                             g.stateWord2.word(), g.feedbackWord, g.modeWord, g.definitionRecord, g.level, g.count4}),
                ElementsAre(6, 7, 8, 9, 10, 11, 12, 16, 17, 19, 21, 22, 23, 24, 25, 26, 27));
    EXPECT_EQ(ResultWriter().add(g).text(), numbered);

    const std::string fourLines = ResultWriter({.generalOnFourLines = true}).add(g).text();
    EXPECT_THAT(fourLines, testing::ContainsRegex(",8\r\n9,.*,15\r\n16,.*,22\r\n23,"));
    EXPECT_EQ(std::get<GeneralResultRecord>(parseResults(fourLines).at(0)), g);
}

TEST(Results, AFormsRunThatIsCancelledDuringItsRepeat) {
    const TaskLists lists{{1, 0}, {2.5, 1.0 / 3}, {12, -7}};
    const std::vector events{SwEntry::make("2", "J", -1, {2025, 2, 3, 14, 5, 9})};
    ResultWriter writer;
    writer.add(withLists(3)).add(TaskCountRecord{2, lists}).add(events).add(CancelRecord::of(withLists(7), 0));
    EXPECT_EQ(
        writer.text(),
        "\"g\",-999,-999,-999,-999,-999,-999,-999,-999,-999,-30000,-30000,-30000,-99999,-99999,-99999,0,3,\"A\",0,"
        "\"\",0,0,0,0,1,-999,-30000,-99999\r\n\"e\",2\r\n 1, 0, 2.5, .3333333, 12,-7,\r\n"
        "s2J    -102-03-202514:05:09\r\n\"c\",0,7,\"A\",0,0,0\r\n\r\n");

    const auto records = parseResults(writer.text() + numbered);
    ASSERT_EQ(records.size(), 4u) << "the item list is no record, and nothing counts behind a cancel";
    EXPECT_EQ(std::get<TaskCountRecord>(records[1]).lists, (TaskLists{{1, 0}, {2.5, .3333333}}));
    EXPECT_EQ(std::get<SwEntry>(records[2]).number(), -1);
    EXPECT_EQ(std::get<SwEntry>(records[2]).when(), (base::DateTime{2025, 2, 3, 14, 5, 9}));
    EXPECT_EQ(std::get<CancelRecord>(records[3]).fault, ListFault::None);
}

TEST(Results, ValuesWithAndWithoutTheirBlankReadAlike) {
    const TaskLists lists{.values = {1, 0, 1, 0}, .valueWithoutBlank = {true, true}};
    const std::string text = ResultWriter().add(TaskCountRecord{4, lists}).text();
    EXPECT_EQ(text, "\"e\",4\r\n1,0, 1, 0,\r\n");
    const auto records = parseResults(ResultWriter().add(withLists(1)).text() + text);
    EXPECT_THAT(std::get<TaskCountRecord>(records.at(1)).lists.values, ElementsAre(1, 0, 1, 0));
}

TEST(Results, FullScreenLists) {
    const auto written = [](const TaskLists& lists) {
        return ResultWriter({.sixDecimals = true, .itemsAsReals = true}).add(TaskCountRecord{2, lists}).text();
    };
    EXPECT_EQ(written({{1, -1}, {20, 100}, {1, 2}}), "\"e\",2\r\n1,-1,20.000000,100.000000,1.000000,2.000000,\r\n");
    const TaskLists levels{.values = {4, 5}, .levelText = "33"};
    EXPECT_EQ(written(levels), "\"e\",2\r\n4,5,33\r\n");
    const auto records = parseResults(ResultWriter().add(withLists(17)).text() + written(levels));
    EXPECT_EQ(std::get<TaskCountRecord>(records.at(1)).lists, levels);
}

TEST(Results, ValuesThatHoldASingleAreWrittenAtItsPrecision) {
    GeneralResultRecord general;
    general.real3 = static_cast<float>(9.09);
    general.real4 = 1.0 / 3;
    general.secondHalfTime = static_cast<float>(9.09);
    const std::string text = ResultWriter({.singleValues = 1U << 14 | 1U << 27}).add(general).text();
    EXPECT_THAT(text, HasSubstr(",9.09000015258789,9.09,"));
    EXPECT_THAT(text, EndsWith(",.3333333\r\n"));
}

// A value that a program keeps as a text of its exercise file stands in quotes, and reads back as its number.
TEST(Results, AValueKeptAsATextIsQuotedAndReadsAsItsNumber) {
    GeneralResultRecord general;
    general.secondHalfTime = 3;
    general.secondHalfTimeText = "3";
    const std::string text = ResultWriter().add(general).text();
    EXPECT_THAT(text, HasSubstr(",-99999,\"3\",-99999,0,"));
    EXPECT_EQ(std::get<GeneralResultRecord>(parseResults(text).at(0)).secondHalfTime, 3);
    general.secondHalfTimeText = "2.5";
    EXPECT_EQ(std::get<GeneralResultRecord>(parseResults(ResultWriter().add(general).text()).at(0)).secondHalfTime,
              2.5);
}

TEST(Results, ListLineWithoutACommaBehindItsLastText) {
    const auto written = [](const TaskLists& lists) {
        return ResultWriter({.lists = {.help = {.atEnd = ""}, .level = {.atEnd = ""}}})
            .add(TaskCountRecord{2, lists})
            .text();
    };
    EXPECT_EQ(written({.values = {3, 0}, .levelText = "10"}), "\"e\",2\r\n 3, 0,10\r\n");
    EXPECT_EQ(written({.values = {3, 0}, .helpText = "01", .levelText = "10"}), "\"e\",2\r\n 3, 0,01,10\r\n");
    EXPECT_EQ(written({.values = {3, 0}, .helpText = "01"}), "\"e\",2\r\n 3, 0,01\r\n");
    EXPECT_EQ(written({.values = {3, 0}}), "\"e\",2\r\n 3, 0,\r\n");
    const TaskLists levels{.values = {3, 0}, .levelText = "10"};
    EXPECT_EQ(ResultWriter().add(TaskCountRecord{2, levels}).text(), "\"e\",2\r\n 3, 0,10,\r\n");
    const auto records = parseResults(ResultWriter().add(withLists(17)).text() + written(levels));
    EXPECT_EQ(std::get<TaskCountRecord>(records.at(1)).lists, levels);
}

TEST(Results, LevelTextWithoutComma) {
    const TaskLists lists{.values = {1, 0}, .items = {0, 2}, .levelText = "43", .valueWithoutBlank = {true, true}};
    const std::string text = ResultWriter({.lists = {.level = {.atEnd = ""}}}).add(TaskCountRecord{2, lists}).text();
    EXPECT_EQ(text, "\"e\",2\r\n1,0, 0, 2,43\r\n");
    const auto records = parseResults(ResultWriter().add(withLists(21)).text() + text);
    EXPECT_EQ(std::get<TaskCountRecord>(records.at(1)).lists.levelText, "43");
}

// Each list of the line is declared: numbers with their blank or joined as strings, and the help and level texts
// with what follows them and the list flag that they may depend on.
TEST(Results, ListLineAsDeclared) {
    struct Case {
        ListLine form;
        TaskLists lists;
        int listFlags;
        std::string line;
    };
    const TaskLists mixed{
        .values = {1, 0}, .times = {2.673667, .5}, .items = {-3}, .helpText = "--", .levelText = "43"};
    const Case cases[] = {
        {{}, mixed, 31, " 1, 0, 2.673667, .5,-3,--,43,"},
        {{.values = ItemForm::Joined, .times = ItemForm::Joined, .items = ItemForm::Joined},
         mixed,
         31,
         "1,0,2.673667,0.5,-3,--,43,"},
        {{.help = {.between = "", .atEnd = ""}, .level = {.atEnd = ""}}, mixed, 31, " 1, 0, 2.673667, .5,-3,--43"},
        // A level text that belongs to its flag, with the comma before it.
        {{.help = {.atEnd = ""}, .level = {.onlyWith = ListFlag::LevelText}}, mixed, 15, " 1, 0, 2.673667, .5,-3,--"},
        {{.help = {.atEnd = ""}, .level = {.onlyWith = ListFlag::LevelText}},
         mixed,
         31,
         " 1, 0, 2.673667, .5,-3,--,43,"},
        // A text whose characters each end with a comma.
        {{.help = {.between = "", .atEnd = "", .afterEach = ","}}, mixed, 31, " 1, 0, 2.673667, .5,-3,-,-,43,"},
        // Times by a number picture: right-aligned, five decimals, rounded.
        {{.timesPicture = "###.#####", .help = {.atEnd = ""}},
         {.values = {1, 0}, .times = {2.673667, 117.156104}, .helpText = "-0"},
         11,
         " 1, 0,  2.67367,117.15610,-0"},
        // Times cut to their first characters, the blank included.
        {{.timeWidth = 4}, mixed, 31, " 1, 0, 2.6, .5,-3,--,43,"},
    };
    for (const Case& c : cases) {
        ResultWriter writer({.lists = c.form});
        writer.add(withLists(c.listFlags)).add(TaskCountRecord{2, c.lists});
        EXPECT_THAT(writer.text(), testing::EndsWith("\"e\",2\r\n" + c.line + "\r\n"));
        CancelRecord cancel = CancelRecord::of(withLists(c.listFlags), 2, c.lists);
        EXPECT_THAT(ResultWriter({.lists = c.form}).add(cancel).text(), testing::EndsWith("\r\n" + c.line + "\r\n"));
    }
}

TEST(Results, ACancelRecordWhoseListsAreAllEmptyHasAnEmptyLine) {
    const TaskLists empty{.helpText = "", .levelText = ""};
    for (const ListLine& form : {ListLine{}, ListLine{.help = {.atEnd = ""}}}) {
        const std::string text = ResultWriter({.lists = form}).add(CancelRecord::of(withLists(31), 0, empty)).text();
        EXPECT_EQ(text, "\"c\",0,31,\"A\",0,0,0\r\n\r\n");
    }
    // Unless the layout keeps what stands between the empty help and level texts.
    const ListLine kept{.help = {.atEnd = ""}, .level = {.atEnd = ""}, .emptyTextsKeepBetween = true};
    EXPECT_EQ(ResultWriter({.lists = kept}).add(CancelRecord::of(withLists(27), 0, empty)).text(),
              "\"c\",0,27,\"A\",0,0,0\r\n,\r\n");
}

// A trailer ends the list line after the lists, and a cancel record whose lists are empty then has it alone.
TEST(Results, ATrailerEndsTheListLine) {
    const TaskLists lists{.values = {1, 0}, .items = {3, 4}, .trailer = "s5Yes    -103-09-202610:00:00"};
    EXPECT_EQ(ResultWriter().add(TaskCountRecord{2, lists}).text(),
              "\"e\",2\r\n 1, 0, 3, 4,s5Yes    -103-09-202610:00:00\r\n");
    EXPECT_EQ(ResultWriter().add(CancelRecord::of(withLists(5), 0, {.trailer = "s5No    -1"})).text(),
              "\"c\",0,5,\"A\",0,0,0\r\ns5No    -1\r\n");
}

// A time given at full precision keeps all the digits of a double; the others are written as singles.
TEST(Results, TimesInFullKeepTheirDigits) {
    const TaskLists lists{.values = {1, 0}, .times = {.25, 4.0 / 3}, .timeInFull = {false, true}};
    EXPECT_EQ(ResultWriter().add(TaskCountRecord{2, lists}).text(), "\"e\",2\r\n 1, 0, .25, 1.33333333333333,\r\n");
    const std::string joined =
        ResultWriter({.lists = {.times = ItemForm::Joined}}).add(TaskCountRecord{2, lists}).text();
    EXPECT_EQ(joined, "\"e\",2\r\n 1, 0,0.25,1.33333333333333,\r\n");
    const auto records = parseResults(ResultWriter().add(withLists(3)).text() + joined);
    EXPECT_THAT(std::get<TaskCountRecord>(records.at(1)).lists.times,
                ElementsAre(.25, testing::DoubleNear(4.0 / 3, 1e-13)));
}

// Where the lists of a result run on into the task lines, those of a cancel record still end their line, and a
// level text stays out of it.
TEST(Results, CancelListsOnALineOfTheirOwn) {
    const ResultLayout layout{.endListLine = false, .levelTextEndsLine = true, .cancelListsOnOwnLine = true};
    const TaskLists lists{.values = {1}, .times = {2}, .items = {0}, .levelText = "4"};
    EXPECT_EQ(ResultWriter(layout).add(CancelRecord::of(withLists(23), 1, lists)).text(),
              "\"c\",1,23,\"A\",0,0,0\r\n 1, 2, 0,\r\n");
    EXPECT_EQ(ResultWriter(layout).add(CancelRecord::of(withLists(7), 0, {})).text(), "\"c\",0,7,\"A\",0,0,0\r\n\r\n");
    EXPECT_EQ(ResultWriter(layout).add(TaskCountRecord{1, lists}).text(), "\"e\",1\r\n 1, 2, 0,4,\r\n");
    const ResultLayout runOn{.endListLine = false};
    EXPECT_EQ(ResultWriter(runOn).add(CancelRecord::of(withLists(7), 0, {})).text(), "\"c\",0,7,\"A\",0,0,0\r\n");
}

TEST(Results, DamagedFiles) {
    const auto cutOff = std::get<GeneralResultRecord>(parseResults("\"g\",1,,,4").at(0));
    EXPECT_THAT((std::vector{cutOff.score, cutOff.secondHalfScore, cutOff.meanTime, cutOff.real4}),
                ElementsAre(1, 0, 4, 0));
    EXPECT_TRUE(parseResults("OK\r\n").empty());
    EXPECT_EQ(parseResults("i\r\n" + numbered).size(), 1u);
    EXPECT_EQ(std::get<CancelRecord>(parseResults("\"c\",41,1,\"A\",0,0,0").at(0)).fault, ListFault::TooManyTasks);

    const std::pair<std::string, ListFault> cases[]{{"\"e\",41\r\n" + numbered, ListFault::TooManyTasks},
                                                    {"\"e\",2\r\n1", ListFault::ValuesEndEarly},
                                                    {"\"e\",2\r\n1,0,3", ListFault::TimesEndEarly},
                                                    {"\"e\",2\r\n1,0,3,3", ListFault::ItemsEndEarly}};
    for (const auto& [tail, fault] : cases) {
        const auto records = parseResults(ResultWriter().add(withLists(7)).text() + tail);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(std::get<TaskCountRecord>(records[1]).fault, fault);
    }
}

}  // namespace
}  // namespace formats
