#include <gmock/gmock.h>

#include "base/text.h"
#include "exercises/6grid/rules.h"
#include "testing/exercise_test.h"

namespace grid {
namespace {

using testing::ElementsAre;

/// Plays grids of X among O as a client would, by the characters on the screen.
class GridTest : public test::ExerciseTest {
protected:
    /// Texts 1 to 4 and 6, 16 to 19, the colour line; one alternative.
    test::Player& start(const std::string& alternative, int tasks, int practice = 0) {
        installation.writeText(installation.languageFile("SMALL"),
                               "Grid\n**\n\"right /\"\n\"wrong /\"\n\"missed /\"\n\"keys/ help\"\n-\n\"swap now\"\n"
                               "\"mark /!\"\n-\n-\n-\n-\n-\n-\n-\n-\n\"found /\"\n\"bad /\"\n\"lost /\"\n\"help 2\"\n"
                               "\"63,24,0,40,14,27,28,41,36,57,0,0,0,0,0,0\"\n**\nThe instruction\n*\n" +
                                   alternative + "\n***\n");
        installation.settings().feedbackFlags = {formats::Feedback::SuccessSound, formats::Feedback::Praise};
        launch({.file = "SMALL", .tasks = tasks, .option = practice, .exercise = 54});
        if (practice == 0) player_->press(space);
        return *player_;
    }

    /// The centres of the cells that show `character`, top to bottom and left to right.
    std::vector<platform::Point> cellsWith(const std::string& character) const {
        std::vector<platform::Point> found;
        for (const test::ScreenText& text : player_->texts()) {
            if (text.text == character && !text.ofControl) found.push_back(text.bounds.centre());
        }
        std::ranges::sort(found, [](platform::Point a, platform::Point b) {
            return std::pair(a.y / 10, a.x) < std::pair(b.y / 10, b.x);
        });
        return found;
    }

    void writePerson() { installation.writeText("ii/P.DAT", "Miller, Ann\n54,2,0,0,0,0,0,0,0\n\"\"\n\"am54\"\n"); }
};

TEST_F(GridTest, MouseMarksAreJudgedByCellAndTheBlockIsScoredPerTarget) {
    // Two rows of three with exactly three X, and one second of penalty for each error.
    test::Player& player = start("b1000000,2,3,0.5,0.5,1,0,7,0,X,O", 2);
    ASSERT_TRUE(player.shows("mark X!"));
    std::vector<platform::Point> xs = cellsWith("X");
    ASSERT_EQ(xs.size(), 3u);
    ASSERT_EQ(cellsWith("O").size(), 3u);
    player.wait(6);
    for (const platform::Point at : xs) player.click(at);
    player.click(cellsWith("O").front());
    player.click("OK");
    EXPECT_TRUE(player.shows("right 3"));
    EXPECT_TRUE(player.shows("wrong 1"));
    EXPECT_TRUE(player.shows("missed 0"));
    EXPECT_THAT(player.takeSounds(), testing::IsEmpty());
    player.press(space);

    xs = cellsWith("X");
    ASSERT_EQ(xs.size(), 3u);
    player.wait(4);
    player.click(xs[0]);
    player.click(xs[1]);
    player.click(xs[1]);  // a second click takes the mark back
    player.press(enter);
    EXPECT_TRUE(player.shows("right 1"));
    EXPECT_TRUE(player.shows("missed 2"));
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());

    const formats::GeneralResultRecord result = general();
    const std::vector<double> times = lists().times;
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 6, 0.5);
    EXPECT_NEAR(times[1], 4, 0.5);
    EXPECT_THAT(lists().values, ElementsAre(2, -1));
    // Six targets in all, three errors; the first half is task 1.
    EXPECT_NEAR(result.score, (times[0] + times[1] + 3) / 6, 1e-4);
    EXPECT_NEAR(result.firstHalfScore, (times[0] + 1) / 3, 1e-4);
    EXPECT_NEAR(result.secondHalfScore, (times[1] + 2) / 3, 1e-4);
    EXPECT_NEAR(result.meanTime, (times[0] + times[1]) / 6, 1e-4);
    EXPECT_NEAR(result.timePerRight, (times[0] + times[1]) / 4, 1e-4);
    EXPECT_EQ(result.rightCount, 4);
    EXPECT_EQ(result.wrongCount, 3);
    EXPECT_EQ(result.firstHalfWrongCount, 1);
    EXPECT_EQ(result.count1, 12);
    EXPECT_EQ(result.count2, 6);
    EXPECT_EQ(result.count3, 3);
    EXPECT_EQ(result.count4, 3);
    EXPECT_NEAR(result.firstHalfTime, times[0], 1e-4);
    EXPECT_NEAR(result.secondHalfTime, times[1], 1e-4);
    EXPECT_EQ(result.taskNo, 3);
    EXPECT_EQ(result.definitionRecord, 16);
    EXPECT_EQ(result.modeWord, 64);
    // The feedback window's lines, and the success sound with all four kinds of the on-screen result.
    EXPECT_EQ(result.resultState.word(), 1799);
    EXPECT_EQ(result.feedbackWord, 285);
    EXPECT_FALSE(installation.has("results/vv/am54/LATERAL.DAT"));
}

TEST_F(GridTest, BlocksSwapTheRolesAndEachWritesItsResultAndLateralityBlock) {
    writePerson();
    // One row of four with two X, one task in each of two blocks, and a protocol of the sides.
    test::Player& player = start("b100011000000,1,4,0.5,0.5,2,0,7,0,X,O", 1);
    std::vector<platform::Point> xs = cellsWith("X");
    ASSERT_EQ(xs.size(), 2u);
    std::string rowA;
    for (const test::ScreenText& text : player.texts()) {
        if (text.text == "X" || text.text == "O") rowA += text.text == "X" ? 'c' : '0';
    }
    player.wait(3);
    for (const platform::Point at : xs) player.click(at);
    player.click("OK");
    EXPECT_THAT(player.takeSounds(), ElementsAre("tusch.wav"));
    player.press(space);

    ASSERT_TRUE(player.waitFor("swap now"));
    player.press(enter);
    ASSERT_TRUE(player.waitFor("mark O!", 5));
    const std::vector<platform::Point> os = cellsWith("O");
    ASSERT_EQ(os.size(), 2u);
    std::string rowB;
    for (const test::ScreenText& text : player.texts()) {
        if (text.text == "X" || text.text == "O") rowB += text.text == "X" ? '0' : 'M';
    }
    rowB[rowB.rfind('M')] = 'c';
    player.wait(2);
    player.click(os.back());
    player.press(enter);
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());

    const std::vector<std::string> lines = resultLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_THAT(lines[0], testing::StartsWith(R"("g",)"));
    EXPECT_THAT(lines[0], testing::HasSubstr(R"(,2,3,"A",1,"",256,0,285,2240,16,)"));
    EXPECT_EQ(lines[1], R"("e",1)");
    // The list text has no line end: the second block's record follows it on the same line.
    EXPECT_THAT(lines[2], testing::MatchesRegex(R"( 2, 3(\.[0-9]+)?,"g",.*,2,3,"B",1,"",.*)"));
    // A block of one task has no first half: its second half is the whole block.
    EXPECT_THAT(lines[2], testing::HasSubstr(R"("g",2,-999,2,1,2,1,1,-999,-999,4,2,-99999,-99999,2,-99999,2,3,"B")"));
    EXPECT_EQ(lines[3], R"("e",1)");
    EXPECT_THAT(lines[4], testing::MatchesRegex(R"( 0, 2(\.[0-9]+)?,)"));

    const std::string rule(60, '-');
    const std::vector<std::string> legend{"Legenda: 0 not marked and not to mark", "         c marked and to mark",
                                          "         M not marked but to mark (missing mark error)",
                                          "         F marked but not to mark (false mark error)", ""};
    const std::vector<std::string> lateral = installation.readLines("results/vv/am54/LATERAL.DAT");
    ASSERT_EQ(lateral.size(), 2u * 21);
    EXPECT_EQ(lateral[2], "ExerciseNo 54, Alternative 1, Variant A, Mode 2240");
    EXPECT_EQ(lateral[3], "Task 1 of 1");
    EXPECT_EQ(lateral[4], rowA);
    EXPECT_EQ(lateral[5], "");
    EXPECT_EQ(std::vector(lateral.begin() + 6, lateral.begin() + 11), legend);
    const int leftA = (rowA[0] == 'c') + (rowA[1] == 'c');
    EXPECT_EQ(lateral[11], base::format("correct marks left, right: %5d%5d", leftA, 2 - leftA));
    EXPECT_EQ(lateral[16], base::format("correct marks left, right: %5d%5d", leftA, 2 - leftA));
    EXPECT_EQ(lateral[20], rule);
    EXPECT_EQ(lateral[23], "ExerciseNo 54, Alternative 1, Variant B, Mode 2240");
    EXPECT_EQ(lateral[25], rowB);
    EXPECT_EQ(std::vector(lateral.begin() + 27, lateral.begin() + 32), legend);
    const int missingLeft = (rowB[0] == 'M') + (rowB[1] == 'M');
    EXPECT_EQ(lateral[33], base::format("missing marks left, right: %5d%5d", missingLeft, 1 - missingLeft));
    EXPECT_EQ(lateral[36], "TOTALS of 1 task:");
    EXPECT_EQ(lateral[38], base::format("missing marks left, right: %5d%5d", missingLeft, 1 - missingLeft));
}

TEST_F(GridTest, KeysMoveTheFrameRowByRowAndClicksDoNothing) {
    // Bit 9: texts 16 to 19 in place of 1 to 4.
    test::Player& player = start("b1000000000,2,3,0.5,0.5,1,0,7,0,X,O", 1);
    std::string cells;
    for (const test::ScreenText& text : player.texts()) {
        if (text.text == "X" || text.text == "O") cells += text.text;
    }
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_TRUE(player.shows("help 2"));
    player.click(cellsWith("X").front());
    // Marks every X on the way from the first cell to the last; left there, then right beyond the end, do nothing.
    player.press(platform::key::left);
    for (const char cell : cells) {
        if (cell == 'X') player.press(space);
        player.press(platform::key::right);
    }
    // Up from the last cell to the end of the first row, and space there once more.
    player.press(platform::key::down);
    player.press(platform::key::up);
    player.press(space);
    player.press(enter);
    const bool lastOfFirstRowIsX = cells[2] == 'X';
    EXPECT_TRUE(player.shows(lastOfFirstRowIsX ? "found 2" : "found 3"));
    EXPECT_TRUE(player.shows(lastOfFirstRowIsX ? "bad 0" : "bad 1"));
    EXPECT_TRUE(player.shows(lastOfFirstRowIsX ? "lost 1" : "lost 0"));
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_THAT(lists().values, ElementsAre(lastOfFirstRowIsX ? 1 : 2));
    EXPECT_EQ(general().modeWord, 512);
    EXPECT_EQ(general().stateWord1.word(), 0);
}

TEST_F(GridTest, OnTheStrokeFontGridAClickOnTheLineBetweenCellsHitsNeither) {
    // Two cells of 30 with an E each, from x 290 to 350 and y 185 to 215.
    test::Player& player = start("b10001000000,1,2,1,1,1,0,7,0,E,F", 1);
    player.click({320, 200});
    player.click({290, 200});
    player.click({305, 200});
    player.click("OK");
    EXPECT_TRUE(player.shows("right 1"));
    EXPECT_TRUE(player.shows("missed 1"));
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_THAT(lists().values, ElementsAre(0));
}

TEST_F(GridTest, WithoutAMouseAMouseAlternativeIsMarkedByKeys) {
    start("b1000000,2,3,0.5,0.5,1,0,7,0,X,O", 1);
    std::string argument = installation.prepareRun({.file = "SMALL", .tasks = 1, .exercise = 54});
    ASSERT_EQ(argument.substr(9, 2), "-2");
    test::Player& player = launchWith(argument.replace(9, 2, "00"));
    player.press(space);
    ASSERT_TRUE(player.waitFor("keys help"));
    player.click(cellsWith("X").front());
    player.press(enter);
    EXPECT_TRUE(player.shows("right 0"));
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_EQ(general().modeWord, 0);
    EXPECT_FALSE(general().stateWord1.has(formats::RunState::Mouse));
}

TEST_F(GridTest, ACancelInThePracticeReportsNoTasks) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    test::Player& player = start("b1000000,2,3,0.5,0.5,1,0,7,0,X,O", 3, 2);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("mark X!"));
    for (const platform::Point at : cellsWith("X")) player.click(at);
    player.click("OK");
    player.press(space);
    ASSERT_TRUE(player.waitFor("2/2"));
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_EQ(installation.result().cancel.value().tasksDone, 0);
    EXPECT_FALSE(installation.result().general);
}

TEST_F(GridTest, AGridWithoutTargetsLeavesItsMeasuresUnmeasured) {
    test::Player& player = start("b1000000,2,3,0,0,1,0,7,0,X,O", 1);
    EXPECT_TRUE(cellsWith("X").empty());
    player.press(enter);
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.score, formats::notMeasured);
    EXPECT_EQ(result.secondHalfScore, formats::notMeasured);
    EXPECT_EQ(result.meanTime, formats::notMeasured);
    EXPECT_EQ(result.timePerRight, formats::notMeasured);
    EXPECT_EQ(result.rightCount, 0);
    EXPECT_EQ(result.count2, 0);
}

TEST_F(GridTest, DataThatCannotBePlayedIsRefusedAtTheStart) {
    for (const char* alternative : {"b1000000,2,3,0.5,1.5,1,0,7,0,X,O", "b1000000,2,3,-0.1,0.5,1,0,7,0,X,O",
                                    "b1000000,15,20,0.1,0.2,1,0,7,0,X,O", "b11001000000,13,10,0.1,0.2,1,0,7,0,X,O"}) {
        test::Player& player = start(alternative, 1, 1);
        ASSERT_TRUE(player.messageBox()) << alternative;
        player.press(enter);
        EXPECT_TRUE(player.waitForEnd() && installation.result().cancel) << alternative;
    }
}

TEST_F(GridTest, APersonCodeCannotLeadOutOfTheResults) {
    installation.writeText("ii/P.DAT", "Miller, Ann\n54,2,0,0,0,0,0,0,0\n\"\"\n\"../../ii\"\n");
    test::Player& player = start("b100001000000,2,3,0.5,0.5,1,0,7,0,X,O", 2);
    player.click("OK");
    ASSERT_TRUE(player.messageBox());
    player.press(enter);
    EXPECT_THAT(installation.errorLog(), ElementsAre(testing::HasSubstr("Matrix,module1:feedback,")));
    EXPECT_EQ(installation.result().cancel.value().tasksDone, 1);
    EXPECT_FALSE(installation.has("ii/LATERAL.DAT"));
}

}  // namespace
}  // namespace grid
