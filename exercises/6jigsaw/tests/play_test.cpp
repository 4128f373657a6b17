#include <gmock/gmock.h>

#include <algorithm>

#include "platform/canvas.h"
#include "testing/exercise_test.h"

namespace jigsaw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A picture of 320 x 240 whose twelve wanted pieces make 4 x 2 cells of 80 x 119, each of one colour. On the
/// 640 x 480 screen it stands at its own size from (160, 72).
class Puzzling : public test::ExerciseTest {
protected:
    static constexpr int columns = 4, cells = 8, cellWidth = 80, cellHeight = 119, left = 160, top = 72;

    static platform::Colour colourOf(int piece) { return {30 + piece * 25, 90 + piece * 10, 220 - piece * 20}; }

    Puzzling() {
        platform::Canvas picture(320, 240);
        for (int piece = 0; piece < cells; ++piece) {
            picture.fillRect({piece % columns * cellWidth, piece / columns * cellHeight, cellWidth, cellHeight},
                             colourOf(piece));
        }
        EXPECT_TRUE(picture.save(installation.path("bmp/cells.bmp")));
        installation.writeText(installation.languageFile("CELLS.LST"),
                               "4\ncells.bmp\ncells.bmp,second\nsevill01.bmp\ncells.bmp\ncells.bmp\n");
        installation.settings().runModeFlags = {formats::RunMode::ShowTaskNumber};
    }

    test::Player& start(const std::string& parameters, int tasks, int practice = 0) {
        return startOn({.name = "CELLS",
                        .heading = "Cells",
                        .texts = {"-", "Cells", "@RGB0,240,240,240,1,0,0,100"},
                        .instruction = "Make the picture whole.",
                        .alternative = parameters},
                       {.tasks = tasks, .option = practice, .exercise = 57});
    }

    static platform::Point centreOf(int cell) {
        return {left + cell % columns * cellWidth + cellWidth / 2, top + cell / columns * cellHeight + cellHeight / 2};
    }

    /// The piece that each cell shows, told by its colour.
    static std::vector<int> pieces(const test::Player& player) {
        std::vector<int> shown;
        for (int cell = 0; cell < cells; ++cell) {
            const platform::Colour colour = player.pixel(centreOf(cell));
            int piece = 0;
            while (piece < cells && !(colourOf(piece) == colour)) ++piece;
            shown.push_back(piece);
        }
        return shown;
    }

    /// Swaps the pieces into place, two clicks for each swap.
    static void solve(test::Player& player) {
        for (int cell = 0; cell < cells; ++cell) {
            const std::vector<int> shown = pieces(player);
            const int from = static_cast<int>(std::find(shown.begin(), shown.end(), cell) - shown.begin());
            ASSERT_LT(from, cells) << "piece " << cell << " is not shown";
            if (from == cell) continue;
            player.click(centreOf(from));
            player.click(centreOf(cell));
        }
        std::vector<int> whole(cells);
        for (int cell = 0; cell < cells; ++cell) whole[cell] = cell;
        ASSERT_EQ(pieces(player), whole);
    }

    /// Leaves the picture broken, also where the shuffle came out whole.
    static void breakUp(test::Player& player) {
        std::vector<int> shown = pieces(player);
        if (!std::is_sorted(shown.begin(), shown.end())) return;
        player.click(centreOf(0));
        player.click(centreOf(1));
    }
};

TEST_F(Puzzling, ARunFromTheInstructionToTheResult) {
    installation.settings().feedbackFlags = {formats::Feedback::Praise, formats::Feedback::AnswerTime};
    // Twelve pieces, 10 seconds a point, no limit, no pause, two help views that last until Esc.
    test::Player& player = start("b1,12,10,0,0,2,0,CELLS.LST,0,0", 3);
    ASSERT_TRUE(player.waitFor("OK")) << player.screenText();
    EXPECT_TRUE(player.shows("1/3"));

    // Task 1: made whole in 10 seconds.
    player.wait(10);
    solve(player);
    player.click("OK");
    EXPECT_TRUE(player.shows("Right! Time: 10 sec")) << player.screenText();
    player.press(space);

    // Task 2: the whole picture once, back with Esc; judged broken after 4 seconds.
    ASSERT_TRUE(player.waitFor("2/3"));
    breakUp(player);
    const std::vector<int> broken = pieces(player);
    player.press(platform::key::f1);
    EXPECT_TRUE(player.shows("Back<ESC>")) << player.screenText();
    EXPECT_FALSE(player.shows("OK"));
    const std::vector<int> helped = pieces(player);
    EXPECT_TRUE(std::is_sorted(helped.begin(), helped.end()));
    player.press(platform::key::escape);
    EXPECT_EQ(pieces(player), broken);
    EXPECT_TRUE(player.shows("F1"));
    player.wait(4);
    player.press(enter);
    EXPECT_TRUE(player.shows(">>"));
    player.press(space);

    // Task 3: whole after 21 seconds; a second click on the same cell only lets it go.
    ASSERT_TRUE(player.waitFor("3/3"));
    player.click(centreOf(0));
    player.click(centreOf(0));
    player.wait(21);
    solve(player);
    player.click("OK");
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5));

    const formats::GeneralResultRecord result = general();
    // The first half is task 1: 50 + 20 - 1 point for 10 seconds. The second: 50 + 20 - 2 points for 25 seconds
    // - 10 points for the two views allowed, of which one was taken.
    EXPECT_DOUBLE_EQ(result.firstHalfScore, 69);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, 63);
    EXPECT_DOUBLE_EQ(result.score, 132);
    EXPECT_NEAR(result.meanTime, 35.0 / 3, 1e-5);
    EXPECT_NEAR(result.timePerRight, 17.5, 1e-5);
    EXPECT_EQ(result.rightCount, 2);
    EXPECT_EQ(result.wrongCount, 1);
    EXPECT_EQ(result.firstHalfWrongCount, 0);
    EXPECT_EQ(result.helpCount, 1);
    EXPECT_EQ(result.count1, 0);
    EXPECT_EQ(result.count2, 1);
    EXPECT_EQ(result.count3, 2);
    EXPECT_NEAR(result.firstHalfTime, 10, 1e-5);
    // Divided by the two tasks of the second half.
    EXPECT_NEAR(result.secondHalfTime, 12.5, 1e-5);
    EXPECT_EQ(result.taskNo, 4);
    EXPECT_EQ(result.listFlags.word(), 15);
    EXPECT_EQ(result.resultState.word(), 1711);
    EXPECT_EQ(result.stateWord1.word(), 257);
    EXPECT_EQ(result.stateWord2.word(), 257);
    EXPECT_EQ(result.definitionRecord, 1);
    EXPECT_EQ(result.level, -999);
    EXPECT_EQ(result.count4, -99999);
    EXPECT_DOUBLE_EQ(result.real4, -99999);
    EXPECT_THAT(lists().values, ElementsAre(1, 0, 1));
    // The third line is never taken, but counts.
    EXPECT_THAT(lists().items, UnorderedElementsAre(1, 2, 4));
    EXPECT_EQ(lists().helpText.value(), "010");
    // The help digits end the line, and an empty line follows.
    EXPECT_TRUE(installation.readBytes("ii/R.DAT").ends_with(",010\r\n\r\n")) << installation.readBytes("ii/R.DAT");
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Puzzling, APracticeWithThePictureAfterTheRunsAndARunOfOneTask) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    test::Player& player = start("b0,12,10,0,0,0,0,CELLS.LST,0,0", 1, 1);
    ASSERT_TRUE(player.waitFor("Would you like to practice first?")) << player.screenText();
    player.press('Y');
    ASSERT_TRUE(player.waitFor("P 1/1", 10)) << player.screenText();
    EXPECT_FALSE(player.shows("F1"));
    breakUp(player);
    player.press(enter);
    player.press(space);
    ASSERT_TRUE(player.waitFor("The practice is over.")) << player.screenText();
    player.press(space);

    ASSERT_TRUE(player.waitFor("1/1")) << player.screenText();
    player.wait(5);
    solve(player);
    player.press(enter);
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5));

    const formats::GeneralResultRecord result = general();
    // No first half: the run's score is its second half's and the half start of the first.
    EXPECT_DOUBLE_EQ(result.firstHalfScore, -999);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, 70);
    EXPECT_DOUBLE_EQ(result.score, 120);
    EXPECT_DOUBLE_EQ(result.firstHalfTime, -99999);
    EXPECT_NEAR(result.secondHalfTime, 5, 1e-5);
    EXPECT_EQ(result.helpCount, -999);
    EXPECT_EQ(result.stateWord1.word(), 256 + 16);
    EXPECT_EQ(result.stateWord2.word(), 256 + 16);
    EXPECT_THAT(lists().values, ElementsAre(1));
    // The practice had the picture after the run's.
    EXPECT_THAT(lists().items, ElementsAre(1));
    EXPECT_EQ(lists().helpText.value(), "0");
}

TEST_F(Puzzling, TheTimeLimitEndsAHelpViewAndJudgesThePuzzle) {
    // Two seconds: the tick after more than two judges.
    test::Player& player = start("b1,12,10,2,0,1,0,CELLS.LST,0,0", 1);
    ASSERT_TRUE(player.waitFor("OK")) << player.screenText();
    breakUp(player);
    player.press(platform::key::f1);
    player.wait(2.9);
    EXPECT_TRUE(player.shows("Back<ESC>"));
    player.wait(0.2);
    EXPECT_FALSE(player.shows("Back<ESC>")) << player.screenText();
    EXPECT_TRUE(player.shows(">>"));
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5));
    EXPECT_THAT(lists().values, ElementsAre(0));
    EXPECT_NEAR(lists().times.at(0), 3, 1e-6);
    EXPECT_EQ(lists().helpText.value(), "1");
}

TEST_F(Puzzling, EnterAsAContinueKeyJudgesOrGoesOnButNeverBoth) {
    installation.replaceText(installation.languageFile("prb"), "\"32,107,187\"", "\"13,32,107,187\"");
    test::Player& player = start("b0,12,10,0,0,0,0,CELLS.LST,0,0", 2);
    ASSERT_TRUE(player.waitFor("1/2")) << player.screenText();
    player.press(enter);
    EXPECT_TRUE(player.shows(">>"));
    EXPECT_TRUE(player.shows("1/2"));
    player.press(enter);
    ASSERT_TRUE(player.waitFor("2/2"));
    EXPECT_TRUE(player.shows("OK"));
    EXPECT_FALSE(player.shows(">>"));
    player.press(enter);
    player.press(enter);
    ASSERT_TRUE(player.waitForEnd(5));
    EXPECT_EQ(lists().values.size(), 2U);
}

TEST_F(Puzzling, AnEmptyFolderIsReported) {
    test::Player& player = start("b0,12,10,0,0,0,0,NOWHERE\\*.BMP,0,0", 2);
    ASSERT_TRUE(player.waitForEnd(5));
    ASSERT_EQ(installation.errorLog().size(), 1U) << player.screenText();
    EXPECT_THAT(installation.errorLog()[0], testing::HasSubstr("no picture matches"));
    EXPECT_TRUE(installation.result().cancel.has_value());
}

}  // namespace
}  // namespace jigsaw
