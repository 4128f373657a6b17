#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "base/random.h"
#include "base/text.h"
#include "exercises/6tone/parameters.h"
#include "exercises/6tone/rules.h"
#include "testing/exercise_test.h"

namespace tone {
namespace {

namespace key = platform::key;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view texts =
    "**\n-\nThe title\nHear the scale\nEsc skips\nThe test\nListen\nWhich note?\nF1 again\nThe scale first\n"
    "Note\nSteps\n\"16,8,40,24,27,2,0,0,0,25,0,0,0,0,0,0\"\n**\nThe instruction\n*\n";
constexpr std::string_view fourRows = "C,,0,o1C.WAV\nE,,4,o1E.WAV\nG,,7,o1G.WAV\nhigh C,,12,o2C.WAV\n***\n";
const std::vector<std::pair<std::string, int>> rowsOfFour{
    {"o1c.wav", 0}, {"o1e.wav", 4}, {"o1g.wav", 7}, {"o2c.wav", 12}};

TEST(Rules, TheFirstTaskAsksForRowTwoAndNoRowComesTwiceInARow) {
    base::Random random(7);
    RowPicker picker;
    int previous = picker.next(5, random);
    EXPECT_EQ(previous, 2);
    std::set<int> seen;
    for (int task = 0; task < 200; ++task) {
        const int row = picker.next(5, random);
        EXPECT_NE(row, previous);
        EXPECT_GE(row, 2);
        EXPECT_LE(row, 5);
        seen.insert(row);
        previous = row;
    }
    EXPECT_EQ(seen.size(), 4U);
}

TEST(Rules, NoteLineFieldsAreTakenByPositionWithTheirBlanks) {
    const std::string line = "Fis , x, 6 ,o1Fis.WAV,";
    EXPECT_EQ(fnpart(line, 1), "Fis ");
    EXPECT_EQ(fnpart(line, 3), " 6 ");
    EXPECT_EQ(fnpart(line, 4), "o1Fis.WAV");
    EXPECT_EQ(fnpart(line, 5), "");
    const NoteRow row{line};
    EXPECT_EQ(row.name(), "Fis");
    EXPECT_EQ(row.step(), 6);
}

class Tone : public test::ExerciseTest {
protected:
    test::Player& start(std::string_view option, std::string_view rows, int tasks) {
        installation.writeText(installation.languageFile("SMALL"),
                               std::string(texts) + std::string(option) + ",0\n" + std::string(rows));
        test::Player& player = launch({.file = "SMALL", .tasks = tasks});
        return player;
    }

    /// Waits for the question and tells the step value of the note that was played after the reference.
    int askedStep(test::Player& player) {
        EXPECT_TRUE(player.waitFor("Which note?"));
        const std::vector<std::string> sounds = player.takeSounds();
        EXPECT_GE(sounds.size(), 2U);
        EXPECT_EQ(sounds.at(sounds.size() - 2), "o1c.wav");
        for (const auto& [file, step] : rowsOfFour) {
            if (file == sounds.back()) return step;
        }
        ADD_FAILURE() << sounds.back();
        return 0;
    }

    static int rowOf(int step) {
        for (int row = 1; const auto& entry : rowsOfFour) {
            if (entry.second == step) return row;
            ++row;
        }
        return 0;
    }

    /// From row 1, where each task starts.
    static void chooseByKeys(test::Player& player, int row) {
        for (int step = 1; step < row; ++step) player.press(key::up);
        player.press(key::enter);
    }
};

TEST_F(Tone, ATestRunIsScoredBySemitonesOffAndWritesRowsWithTheAnswers) {
    test::Player& player = start("b1010", fourRows, 4);
    EXPECT_TRUE(player.shows("F1 again")) << player.screenText();
    EXPECT_FALSE(player.shows("The scale first"));
    player.press(key::space);

    // Task 1 is always row 2. A key pressed while the reference sounds does not count.
    player.wait(0.3);
    player.press(key::enter);
    const int step1 = askedStep(player);
    EXPECT_EQ(step1, 4);
    EXPECT_FALSE(player.shows("Right!"));
    player.wait(1.5);
    chooseByKeys(player, 2);
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
    player.press(key::space);

    // Task 2: a row next to the right one.
    const int step2 = askedStep(player);
    const int asked2 = rowOf(step2);
    EXPECT_NE(asked2, 2);
    const int chosen2 = asked2 < 4 ? asked2 + 1 : asked2 - 1;
    player.wait(2);
    chooseByKeys(player, chosen2);
    EXPECT_TRUE(player.shows("Wrong!"));
    player.press(key::space);

    // Task 3: heard twice more, then answered right by clicks on the row.
    const int step3 = askedStep(player);
    player.press(key::f1);
    player.wait(2.5);
    player.click("F1");
    player.wait(2.5);
    EXPECT_THAT(player.takeSounds(), ElementsAre("o1c.wav", rowsOfFour[rowOf(step3) - 1].first, "o1c.wav",
                                                 rowsOfFour[rowOf(step3) - 1].first));
    const std::string name = std::vector<std::string>{"C", "E", "G", "high C"}.at(rowOf(step3) - 1);
    player.click(name);
    player.click(name);
    EXPECT_TRUE(player.shows("Right!"));
    player.press(key::space);

    // Task 4: row 1, the reference, chosen by the mouse; it is selected at the start, so one click answers.
    const int step4 = askedStep(player);
    player.wait(1);
    player.click(player.find("C")->bounds.centre());
    EXPECT_TRUE(player.shows("Wrong!"));
    player.press(key::space);

    ASSERT_TRUE(player.waitForEnd(5));
    const int e2 = step2 - rowsOfFour[chosen2 - 1].second;
    const int e4 = step4;
    const formats::GeneralResultRecord g = general();
    EXPECT_DOUBLE_EQ(g.score, (std::abs(e2) + std::abs(e4)) / 4.0);
    EXPECT_DOUBLE_EQ(g.firstHalfScore, std::abs(e2) / 2.0);
    EXPECT_DOUBLE_EQ(g.secondHalfScore, std::abs(e4) / 2.0);
    EXPECT_EQ(g.timePerRight, -999);
    EXPECT_EQ(g.rightCount, 2);
    EXPECT_EQ(g.wrongCount, 2);
    EXPECT_EQ(g.firstHalfWrongCount, 1);
    EXPECT_EQ(g.helpCount, 2);
    EXPECT_EQ(g.count1, -99999);
    EXPECT_EQ(g.count4, -99999);
    EXPECT_EQ(g.real3, 0);
    EXPECT_EQ(g.taskNo, 5);
    EXPECT_EQ(g.listFlags.word(), 15);
    EXPECT_EQ(g.resultState.word(), 0b11001001111);
    EXPECT_EQ(g.stateWord1.word(), 0b10000001);
    EXPECT_EQ(g.stateWord2.word(), 1);
    EXPECT_EQ(g.modeWord, 10);
    EXPECT_EQ(g.definitionRecord, 24);
    EXPECT_EQ(g.level, -999);
    EXPECT_DOUBLE_EQ(g.real4, 0.25);
    EXPECT_NEAR(g.firstHalfTime, (1.5 + 2) / 2, 0.02);
    EXPECT_NEAR(g.meanTime, (1.5 + 2 + 5 + 1) / 4, 0.05);

    const formats::TaskLists l = lists();
    EXPECT_THAT(l.values, ElementsAre(0, e2, 0, e4));
    EXPECT_THAT(l.items, ElementsAre(2, asked2, rowOf(step3), rowOf(step4)));
    EXPECT_EQ(l.helpText.value_or(""), "0020");
    EXPECT_THAT(l.times,
                ElementsAre(DoubleNear(1.5, 0.02), DoubleNear(2, 0.02), DoubleNear(5, 0.05), DoubleNear(1, 0.02)));
    // No comma stands behind the replay digits.
    EXPECT_TRUE(resultLines().back().ends_with(",0020")) << resultLines().back();
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Tone, ACancelDuringATaskListsOnlyTheTasksAnswered) {
    test::Player& player = start("b10", fourRows, 4);
    player.press(key::space);
    askedStep(player);
    chooseByKeys(player, 2);
    player.press(key::space);
    askedStep(player);
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd(2));
    const formats::CancelRecord cancel = installation.result().cancel.value();
    EXPECT_EQ(cancel.tasksDone, 1);
    EXPECT_THAT(cancel.lists.values, ElementsAre(0));
    EXPECT_THAT(cancel.lists.items, ElementsAre(2));
    EXPECT_EQ(cancel.lists.helpText.value_or(""), "0");
}

TEST_F(Tone, TheDemonstrationPlaysEachNoteAfterTheReferenceAndEscEndsItAfterTheNote) {
    installation.settings().runModeFlags.set(formats::RunMode::HelpOnRequest, false);
    test::Player& player = start("b0", fourRows, 2);
    EXPECT_TRUE(player.shows("The scale first"));
    EXPECT_TRUE(player.shows("Esc skips"));
    EXPECT_FALSE(player.shows("F1 again"));
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Hear the scale"));
    // Row 2 in full (reference, a hundredth of a second, the note, a second's pause), then Esc while the note of
    // row 3 sounds: the demonstration ends once that note is over.
    player.wait(3.01 + 1.01 + 0.5);
    player.press(key::escape);
    player.wait(1);
    EXPECT_THAT(player.takeSounds(), ElementsAre("o1c.wav", "o1e.wav", "o1c.wav", "o1g.wav"));
    EXPECT_TRUE(player.shows("The test")) << player.screenText();
    EXPECT_FALSE(player.shows("Hear the scale"));
    player.wait(3);
    askedStep(player);
    player.press(key::enter);
    player.press(key::space);
    askedStep(player);
    player.press(key::enter);
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd(2));
    const formats::GeneralResultRecord g = general();
    EXPECT_NEAR(g.real3, 3.01 + 2.01, 0.05);
    EXPECT_EQ(g.stateWord1.word(), 0b10100000);
    EXPECT_EQ(g.stateWord2.word(), 0b100000);
    // Replays were not offered.
    EXPECT_EQ(g.helpCount, -999);
    EXPECT_EQ(lists().helpText.value_or(""), "00");
}

TEST_F(Tone, TheDemonstrationComesOnlyAsTheOptionAndTheSettingsSay) {
    struct Case {
        std::string_view option;
        bool offered;
        bool shown;
    };
    for (const Case& c : {Case{"b1", false, false},
                          {"b1", true, true},
                          {"b11", true, false},
                          {"b10", false, false},
                          {"b100", false, true}}) {
        installation.settings().runModeFlags.set(formats::RunMode::OfferDemonstration, c.offered);
        test::Player& player = start(c.option, fourRows, 1);
        EXPECT_EQ(player.shows("The scale first"), c.shown) << c.option;
        EXPECT_FALSE(c.option == "b100" && player.shows("Esc skips")) << "no ESC button, no hint to it";
        player.press(key::space);
        player.wait(0.5);
        EXPECT_EQ(player.shows("Hear the scale"), c.shown) << c.option;
        EXPECT_EQ(player.shows("ESC"), c.shown && c.option != "b100") << c.option;
    }
}

TEST_F(Tone, ACancelDuringTheDemonstrationReportsNoTaskDone) {
    installation.settings().runModeFlags.set(formats::RunMode::HelpOnRequest, false);
    test::Player& player = start("b0", fourRows, 2);
    player.press(key::space);
    player.wait(4);
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd(2));
    const formats::CancelRecord cancel = installation.result().cancel.value();
    EXPECT_EQ(cancel.tasksDone, 0);
    EXPECT_EQ(cancel.stateWord1.word(), 0b10100000);
}

TEST_F(Tone, ACancelWhileANoteOfTheDemonstrationSoundsEndsTheRunAtOnce) {
    installation.settings().runModeFlags.set(formats::RunMode::HelpOnRequest, false);
    test::Player& player = start("b0", fourRows, 2);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Hear the scale"));
    // A third of the way into the reference, which sounds for a second.
    player.wait(0.3);
    const double pressed = player.elapsed();
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd(2));
    EXPECT_LT(player.elapsed() - pressed, 0.1);
    EXPECT_THAT(player.takeSounds(), ElementsAre("o1c.wav"));
    EXPECT_EQ(installation.result().cancel.value().tasksDone, 0);
}

TEST_F(Tone, NineReplaysAreAllowedATask) {
    test::Player& player = start("b1010", fourRows, 1);
    player.press(key::space);
    askedStep(player);
    for (int replay = 1; replay <= 9; ++replay) {
        ASSERT_TRUE(player.shows("F1")) << replay;
        player.press(key::f1);
        player.wait(1.2);
    }
    EXPECT_FALSE(player.shows("F1"));
    player.press(key::f1);
    player.wait(1.2);
    EXPECT_EQ(player.takeSounds().size(), 18U);
    player.press(key::enter);
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd(2));
    EXPECT_EQ(general().helpCount, 9);
    EXPECT_EQ(lists().helpText.value_or(""), "9");
    // A run of one task has no first half.
    EXPECT_EQ(general().firstHalfScore, -999);
    EXPECT_EQ(general().firstHalfTime, -99999);
    EXPECT_EQ(general().firstHalfWrongCount, -999);
    EXPECT_DOUBLE_EQ(general().secondHalfScore, 4);
}

TEST_F(Tone, ScalesThatNoRunCanBeMadeFromEndInTheErrorPath) {
    struct Case {
        std::string rows;
        int tasks;
        std::string place;
    };
    const std::string two = "C,,0,o1C.WAV\nE,,4,o1E.WAV\n***\n";
    for (const Case& c : {Case{"***\n", 3, "form1:load"},
                          {"C,,0,o1C.WAV\n***\n", 3, "form2:newtask"},
                          {two, 2, "form1:load"},
                          {std::string(fourRows), 0, "form2:newtask"}}) {
        test::Player& player = start("b10", c.rows, c.tasks);
        if (!player.messageBox()) player.press(key::space);
        player.wait(2);
        ASSERT_TRUE(player.messageBox()) << c.rows;
        EXPECT_THAT(*player.messageBox(), HasSubstr(c.place)) << c.rows;
        player.press(key::enter);
        ASSERT_TRUE(player.waitForEnd(2));
        EXPECT_TRUE(installation.result().cancel.has_value());
        EXPECT_THAT(base::join(installation.errorLog(), "\n"), HasSubstr("Pitch&Step," + c.place));
        installation.remove("ii/errwin.dat");
    }
    // Two note lines do for a single task.
    test::Player& player = start("b10", two, 1);
    player.press(key::space);
    EXPECT_EQ(askedStep(player), 4);
}

TEST_F(Tone, AScaleOfMoreThanThirteenLinesShowsThirteenRowsAndCountsAllLines) {
    std::string rows;
    for (int line = 0; line < 16; ++line) {
        rows += base::format("N%d,,%d,%s\n", line, std::min(line, 12), line == 0 ? "o1C.WAV" : "o1E.WAV");
    }
    test::Player& player = start("b10", rows + "***\n", 1);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Which note?"));
    EXPECT_TRUE(player.shows("N12"));
    EXPECT_FALSE(player.shows("N13"));
    player.press(key::up);
    player.press(key::enter);
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd(2));
    EXPECT_FLOAT_EQ(static_cast<float>(general().real4), 1.0F / 16);
    EXPECT_EQ(general().score, 0);
}

TEST_F(Tone, AMissingNoteIsReportedWhereItIsPlayed) {
    test::Player& player = start("b10", fourRows, 2);
    installation.remove("wav/all/o1E.WAV");
    player.press(key::space);
    player.wait(1.5);
    ASSERT_TRUE(player.messageBox());
    EXPECT_THAT(*player.messageBox(), HasSubstr("form2:NewTask"));
    player.press(key::enter);
    ASSERT_TRUE(player.waitForEnd(1));
    EXPECT_EQ(installation.result().cancel.value().tasksDone, 0);
}

}  // namespace
}  // namespace tone
