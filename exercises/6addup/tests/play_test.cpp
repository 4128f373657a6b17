#include <gmock/gmock.h>

#include "testing/exercise_test.h"

namespace addup {
namespace {

using platform::MouseButton;
using platform::Point;
using testing::ElementsAre;
using testing::IsEmpty;

/// Alternatives of the shipped pictures on the 640 x 480 screen, where a design unit is a pixel.
class Dropping : public test::ExerciseTest {
protected:
    void writeLesson(const std::string& parameters) {
        installation.writeText(installation.languageFile("TESTX"),
                               "Test\n**\n\"-\"\n\"Demo: / s\"\n\"Then OK.\"\n\"Gezählt: / %\"\n\"/ of \\ right\"\n"
                               "\"Carry the numerals.\"\n\"Carry the blocks.\"\n"
                               "\"16,0,8,1,2,4,26,20,25,32,18,23,7,39,63,36\"\n**\nThe instruction\n*\n" +
                                   parameters + "\n");
    }

    test::Player& start(int tasks) { return launch({.file = "TESTX", .tasks = tasks, .exercise = 51}); }

    /// Picks up what lies at `from` and lays it down at `to`, moving the mouse between, as a client does.
    static void carry(test::Player& player, Point from, Point to) {
        player.click(from);
        player.moveMouse({(from.x + to.x) / 2, (from.y + to.y) / 2});
        player.moveMouse(to);
        player.click(to);
    }

    static Point target(int row) { return {271, 70 + 100 * row}; }
    static Point numeral(int row) { return {425, 70 + 100 * row}; }
    static Point supply(int row, int column) { return {400 + 50 * column, 50 + 50 * row}; }

    /// The middle of a pattern of one object, which two objects leave empty.
    static bool showsOne(const test::Player& player, int row) {
        return player.pixel({110, 70 + 100 * row}) != player.pixel({60, 30});
    }
};

TEST_F(Dropping, ARunOfNumeralsFromTheInstructionToTheResult) {
    // Two rows of 1 and 2 balls; 10 seconds cost a point.
    writeLesson("b1,2,1,2,5,0,-,10,ADDUP.VEC,-,-,0");
    installation.settings().feedbackFlags = {formats::Feedback::Praise, formats::Feedback::SuccessSound};
    test::Player& player = start(2);
    ASSERT_TRUE(player.waitFor("The instruction")) << player.screenText();
    EXPECT_TRUE(player.shows("Every 10 seconds")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitFor("Carry the numerals."));
    EXPECT_TRUE(player.shows("Then OK."));

    // Task 1: both right after 4 seconds. The numeral of 1 stands in the top row of the right area.
    int rowOfOne = showsOne(player, 0) ? 0 : 1;
    ASSERT_NE(showsOne(player, 0), showsOne(player, 1));
    const platform::Colour blank = player.pixel({271, 70});
    carry(player, numeral(0), target(rowOfOne));
    EXPECT_NE(player.pixel({271, 70 + 100 * rowOfOne}), blank);
    // A numeral never goes into a filled cell: the click keeps it in hand.
    player.click(numeral(1));
    player.click(target(rowOfOne));
    player.moveMouse(target(1 - rowOfOne));
    player.click(target(1 - rowOfOne));
    player.takeSounds();
    player.wait(4);
    player.click("OK");
    EXPECT_TRUE(player.shows("2 of 2 right")) << player.screenText();
    EXPECT_THAT(player.takeSounds(), ElementsAre("tusch.wav"));
    // The right rows are marked at the right: the left stroke of the O.
    EXPECT_NE(player.pixel({405, 70}), blank);
    EXPECT_NE(player.pixel({405, 170}), blank);
    player.press(space);

    // Task 2: the numeral of 2 goes into the wrong cell and is taken back by a right click; the numeral of 1 is
    // held and put back. Only the row of 2 is filled, rightly, after 6 seconds.
    ASSERT_TRUE(player.waitFor("Carry the numerals."));
    rowOfOne = showsOne(player, 0) ? 0 : 1;
    carry(player, numeral(1), target(rowOfOne));
    player.click(target(rowOfOne), MouseButton::Right);
    EXPECT_EQ(player.pixel({271, 70 + 100 * rowOfOne}), blank);
    player.click(numeral(0));
    player.moveMouse({300, 300});
    player.click({300, 300}, MouseButton::Right);
    carry(player, numeral(1), target(1 - rowOfOne));
    // The numeral of 1 is still in hand over the right edge of the field at OK: it goes, and the edge stays.
    player.click(numeral(0));
    player.moveMouse({320, 100});
    const platform::Colour line = player.pixel({348, 60});
    ASSERT_NE(player.pixel({348, 135}), line);
    player.wait(6);
    player.click("OK");
    EXPECT_EQ(player.pixel({348, 135}), line);
    EXPECT_TRUE(player.shows("1 of 2 right")) << player.screenText();
    EXPECT_THAT(player.takeSounds(), IsEmpty());
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5));

    const formats::GeneralResultRecord result = general();
    // 150 per cent earn 30 points and 10 seconds cost 1. The first half is task 1: 20 points less 0.4, from 50.
    EXPECT_DOUBLE_EQ(result.score, 129);
    EXPECT_DOUBLE_EQ(result.firstHalfScore, 69.6);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, 129 - 69.6);
    EXPECT_DOUBLE_EQ(result.meanTime, 2.5);
    EXPECT_NEAR(result.timePerRight, 10.0 / 3, 1e-12);
    EXPECT_EQ(result.rightCount, 3);
    EXPECT_EQ(result.wrongCount, 1);
    EXPECT_EQ(result.firstHalfWrongCount, 0);
    EXPECT_EQ(result.count1, 2);
    EXPECT_EQ(result.count2, 1);
    EXPECT_EQ(result.count3, 2);
    EXPECT_EQ(result.count4, 4);
    EXPECT_DOUBLE_EQ(result.firstHalfTime, 2);
    EXPECT_DOUBLE_EQ(result.secondHalfTime, 3);
    EXPECT_EQ(result.real3, formats::notMeasuredReal);
    EXPECT_EQ(result.taskNo, 3);
    EXPECT_EQ(result.resultState.word(), 3623);
    EXPECT_EQ(result.modeWord, 1);
    EXPECT_THAT(lists().values, ElementsAre(100, 50));
    EXPECT_THAT(lists().times, ElementsAre(4, 6));
    EXPECT_THAT(lists().items, ElementsAre(2, 2));
    // In the code page that the main program reads it in.
    EXPECT_THAT(installation.feedbackLines(), ElementsAre("Gezählt: 75 %"));
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Dropping, BlocksAfterTheDemonstrationAndAFailedTaskAgainWithItsNumber) {
    // One row of the numeral 10; option bit 7 permits the demonstration, of 30 seconds.
    writeLesson("b100010000001,1,10,10,6,30,-,10,ADDUP.VEC,-,-,0");
    installation.settings().feedbackFlags = {formats::Feedback::Solution};
    installation.settings().runModeFlags = {formats::RunMode::OfferRepeat, formats::RunMode::ShowTaskNumber};
    installation.settings().outputFlags.set(formats::Output::SwRecords);
    test::Player& player = start(2);
    ASSERT_TRUE(player.waitFor("See the demonstration first?")) << player.screenText();
    player.press('Y');

    // The solved row; paging stays at 10, the only page. The limit ends it, and the end text stays 2 seconds.
    ASSERT_TRUE(player.waitFor("Demo: 1 s", 2)) << player.screenText();
    player.press('F');
    player.press('B');
    player.wait(28);
    EXPECT_TRUE(player.shows("Demo: 29 s")) << player.screenText();
    ASSERT_TRUE(player.waitFor("The time for the demonstration is over.", 2));
    ASSERT_TRUE(player.waitFor("Carry the blocks.", 2.5));
    EXPECT_TRUE(player.shows("1/2"));

    // Task 1: eleven blocks are carried, and the eleventh is refused and stays in hand until a right click puts it
    // back; a right click on the cell takes the last one out again, so nine stay: wrong after 5 seconds.
    for (int block = 0; block < 11; ++block) carry(player, supply(block / 5, block % 5), target(0));
    player.click(target(0), MouseButton::Right);
    player.click(target(0), MouseButton::Right);
    player.wait(5);
    player.click("OK");
    EXPECT_TRUE(player.shows("0 of 1 right")) << player.screenText();
    player.press(space);

    // Task 2: the first empty cell of the supply got the block back; all ten, right, after 3 seconds.
    for (int block = 0; block < 10; ++block) carry(player, supply(block / 5, block % 5), target(0));
    player.wait(3);
    player.click("OK");
    EXPECT_TRUE(player.shows("1 of 1 right")) << player.screenText();
    player.press(space);

    // The result stands before the question: with a repeat to follow, no feedback file.
    ASSERT_TRUE(player.waitFor("Yes")) << player.screenText();
    const formats::GeneralResultRecord result = general();
    EXPECT_NEAR(result.real3, 30, 0.01);
    EXPECT_DOUBLE_EQ(result.real4, 30);
    const double minutes = static_cast<float>(result.real3 / 60);
    // 100 per cent earn 20 points; 8 seconds cost 0.8; the demonstration's minutes cost their fraction, and half of
    // them once more in the first half.
    EXPECT_NEAR(result.score, 100 + 20 - 0.8 - minutes, 1e-9);
    EXPECT_NEAR(result.firstHalfScore, 100 - 0.5 - minutes - 50 - minutes / 2, 1e-9);
    EXPECT_EQ(result.resultState.word(), 1);
    // The question notes itself only after the result is written.
    EXPECT_EQ(result.stateWord1.word(), 1 << 8 | 1 << 5);
    EXPECT_EQ(result.stateWord2.word(), 1 << 8 | 1 << 5);
    EXPECT_FALSE(installation.has("ii/FB.DAT"));
    player.press('Y');

    // Task 1 again with its start of 10, unscored.
    ASSERT_TRUE(player.waitFor("R1:1/1")) << player.screenText();
    for (int block = 0; block < 10; ++block) carry(player, supply(block / 5, block % 5), target(0));
    player.click("OK");
    EXPECT_TRUE(player.shows("1 of 1 right")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5));
    EXPECT_DOUBLE_EQ(general().score, result.score);
    const std::vector<std::string> lines = resultLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("s2Y")) << lines.back();
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Dropping, ARunOfOneTaskKeepsTheFirstHalfUnmeasured) {
    writeLesson("b1,1,3,3,5,0,-,10,ADDUP.VEC,-,-,0");
    test::Player& player = start(1);
    player.press(space);
    ASSERT_TRUE(player.waitFor("Carry the numerals."));
    carry(player, numeral(0), target(0));
    player.wait(2);
    player.click("OK");
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5));
    const formats::GeneralResultRecord result = general();
    EXPECT_DOUBLE_EQ(result.score, 100 + 20 - 0.2);
    EXPECT_EQ(result.firstHalfScore, formats::notMeasured);
    EXPECT_EQ(result.secondHalfScore, formats::notMeasured);
    EXPECT_EQ(result.firstHalfWrongCount, formats::notMeasured);
    EXPECT_EQ(result.firstHalfTime, formats::notMeasuredReal);
    EXPECT_DOUBLE_EQ(result.secondHalfTime, 2);
    EXPECT_THAT(lists().items, ElementsAre(3));
}

TEST_F(Dropping, PicturesAreFilledAcrossTheWholeScreen) {
    // On 1024 x 768 the supply's last column stands at design x 600, screen x 960, far right of 639.
    writeLesson("b100000000010,1,3,3,6,0,-,10,ADDUP.VEC,-,-,0");
    test::Player& player = launch({.file = "TESTX", .tasks = 1, .exercise = 51}, {.screen = {1024, 768}});
    player.press(space);
    ASSERT_TRUE(player.waitFor("Carry the blocks."));
    const platform::Colour block = player.pixel({640, 80});
    EXPECT_NE(block, player.pixel({620, 60}));
    EXPECT_EQ(player.pixel({960, 640}), block);
    EXPECT_EQ(player.pixel({965, 645}), block);
}

TEST_F(Dropping, ACancelAfterARepeatWasChosenLeavesTheListLineEmpty) {
    writeLesson("b1,1,3,3,5,0,-,10,ADDUP.VEC,-,-,0");
    installation.settings().runModeFlags = {formats::RunMode::OfferRepeat};
    installation.settings().generalFlags.set(formats::General::CancelButton);
    test::Player& player = start(1);
    player.press(space);
    ASSERT_TRUE(player.waitFor("Carry the numerals."));
    player.click("OK");
    player.press(space);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("Carry the numerals."));
    player.click({627, 11});
    ASSERT_TRUE(player.waitForEnd(5));
    const test::RunResult result = installation.result();
    ASSERT_TRUE(result.general && result.cancel);
    EXPECT_EQ(result.cancel->tasksDone, 0);
    EXPECT_EQ(resultLines().back(), "");
}

TEST_F(Dropping, AlternativesThatCannotBePlayedAreReportedWithACancelRecord) {
    struct Case {
        const char* parameters;
        const char* fault;
    };
    for (const Case c : {Case{"b0,2,1,5,5,0,-,10,ADDUP.VEC,-,-,0", "object kind"},
                         Case{"b100000000000,2,1,5,5,0,-,10,ADDUP.VEC,-,-,0", "object kind"},
                         Case{"b1,5,1,5,5,0,-,10,ADDUP.VEC,-,-,0", "1 to 4 rows"},
                         Case{"b1,0,1,5,5,0,-,10,ADDUP.VEC,-,-,0", "1 to 4 rows"},
                         Case{"b1,2,1,5,5,0,-,0,ADDUP.VEC,-,-,0", "must not be 0"},
                         Case{"b1,2,1,5,40,0,-,10,ADDUP.VEC,-,-,0", "instruction line"},
                         Case{"b1,2,1,5,5,0,-,10,NONE.VEC,-,-,0", "NONE.VEC"}}) {
        SCOPED_TRACE(c.parameters);
        writeLesson(c.parameters);
        test::Player& player = start(2);
        ASSERT_TRUE(endsOnFault(player, c.fault));
        installation.remove("ii/R.DAT");
    }
    // Number pictures need no object kind.
    writeLesson("b1000000000000,2,2,3,5,0,-,10,ADDDOTS.VEC,-,-,0");
    test::Player& player = start(1);
    player.press(space);
    EXPECT_TRUE(player.waitFor("Carry the numerals.")) << player.screenText();
}

}  // namespace
}  // namespace addup
