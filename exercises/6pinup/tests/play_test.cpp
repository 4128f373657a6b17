#include <gmock/gmock.h>

#include "testing/exercise_test.h"

namespace pinup {
namespace {

using platform::MouseButton;
using testing::ElementsAre;
using testing::IsEmpty;

/// A disc for a map and three tasks of two names. On the 640 x 480 screen a unit is a pixel about (320, 240).
class Pinning : public test::ExerciseTest {
protected:
    Pinning() {
        installation.writeText("vec/TINY.VEC", "1  /\nK60,F5,\n*disc\n");
        installation.writeText(installation.languageFile("TINY.LST"),
                               "3\n#0,40,0,East,40,180,West\n#0,40,90,North,40,270,South\n"
                               "#0,40,0,East,40,90,North\n");
    }

    void writeLesson(const std::string& flags, int limit = 0) {
        std::string texts;
        for (int index = 0; index < 16; ++index) {
            texts += index == 5    ? "\"Put the names on the map.\"\n"
                     : index == 7  ? "\"Right: /%\"\n"
                     : index == 15 ? "\"Demonstration: / s\"\n"
                                   : "-\n";
        }
        installation.writeText(installation.languageFile("TINYX"),
                               "Tiny\n**\n" + texts + "\"16,0,1,41,4,19,26,20,25,32,18,23,7,39,63,8\"\n**\n" +
                                   "The instruction\n*\n" + flags + ",2,0,0,0," + std::to_string(limit) +
                                   ",10,6,TINY.VEC,-,TINY.LST,0,0,0\n");
    }

    test::Player& start(int tasks = 3) { return launch({.file = "TINYX", .tasks = tasks}); }

    /// The name in column slot `tag` onto a point, the way a client does it: click, move, click.
    static void place(test::Player& player, int tag, platform::Point point) {
        player.click({30, 136 + 32 * tag});
        player.moveMouse({point.x - 20, point.y + 10});
        player.moveMouse(point);
        player.click(point);
    }

    static constexpr platform::Point east{360, 240}, west{280, 240}, north{320, 200}, south{320, 280};
};

TEST_F(Pinning, ARunFromTheInstructionToTheResult) {
    writeLesson("b10");
    installation.settings().feedbackFlags = {formats::Feedback::Praise};
    test::Player& player = start();
    ASSERT_TRUE(player.waitFor("The instruction")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitFor("Put the names on the map."));
    EXPECT_TRUE(player.shows("East"));
    EXPECT_TRUE(player.shows("West"));

    // Task 1: both right, after 2 seconds.
    place(player, 1, east);
    place(player, 2, west);
    const platform::Colour point = player.pixel(east);
    player.wait(2);
    player.click("OK");
    EXPECT_TRUE(player.shows(" 100 %")) << player.screenText();
    // Rightly named points take the mark colour.
    EXPECT_NE(player.pixel(east), point);
    player.press(space);

    // Task 2: North right, South left in the column; a drop beside every point keeps the name held.
    place(player, 1, {200, 400});
    player.click(north);
    EXPECT_TRUE(player.shows("North"));
    player.wait(3);
    player.click("OK");
    EXPECT_TRUE(player.shows(" 50 %")) << player.screenText();
    player.press(space);

    // Task 3: East goes on North's point and is taken back with a right click; North is held and put back.
    place(player, 1, {320, 200});
    player.click({320, 200}, MouseButton::Right);
    player.click({30, 200});
    player.click({30, 200}, MouseButton::Right);
    player.wait(1);
    player.click("OK");
    EXPECT_TRUE(player.shows(" 0 %")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5));

    const formats::GeneralResultRecord result = general();
    // 150 per cent earn 30 points; 6 seconds at 10 a point cost 0.6. The first half is tasks 1 and 2.
    EXPECT_DOUBLE_EQ(result.score, 129.4);
    EXPECT_DOUBLE_EQ(result.firstHalfScore, 50 + 30 - 0.5);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, 129.4 - 79.5);
    EXPECT_EQ(result.rightCount, 3);
    EXPECT_EQ(result.wrongCount, 3);
    EXPECT_EQ(result.firstHalfWrongCount, 1);
    EXPECT_DOUBLE_EQ(result.meanTime, 1);
    EXPECT_DOUBLE_EQ(result.firstHalfTime, 5.0 / 4);
    EXPECT_DOUBLE_EQ(result.secondHalfTime, 1.0 / 2);
    EXPECT_EQ(result.count4, 6);
    EXPECT_EQ(result.taskNo, 4);
    EXPECT_THAT(lists().values, ElementsAre(100, 50, 0));
    EXPECT_THAT(lists().items, ElementsAre(0, 1, 2));
    EXPECT_THAT(installation.feedbackLines(), ElementsAre("Right: 50%"));
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

}  // namespace
}  // namespace pinup
