#include <vector>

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

    void writeLesson(const std::string& flags, int limit = 0, int colourLine = 0) {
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
                                   ",10,6,TINY.VEC,-,TINY.LST,0,0," + std::to_string(colourLine) + "\n");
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

TEST_F(Pinning, TheNameInHandShowsOnlyItself) {
    writeLesson("b10");
    test::Player& player = start(1);
    ASSERT_TRUE(player.waitFor("The instruction")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitFor("Put the names on the map."));
    // West in hand over an empty stretch of the screen, as it looks the first time.
    const auto held = [&player](int tag) {
        player.click({30, 136 + 32 * tag});
        player.moveMouse({460, 380});
        std::vector<platform::Colour> pixels;
        for (int y = 380; y < 402; ++y)
            for (int x = 460; x < 500; ++x) pixels.push_back(player.pixel({x, y}));
        player.click({460, 380}, MouseButton::Right);
        return pixels;
    };
    const std::vector<platform::Colour> west = held(2);
    const std::vector<platform::Colour> east = held(1);
    EXPECT_NE(east, west);
    // Picked up again after East, West must not carry East's letters along.
    EXPECT_EQ(held(2), west);
}

TEST_F(Pinning, TheDemonstrationCostsItsMinutesAndWrongTasksComeBackUntilSolved) {
    writeLesson("b10000010", 30);
    installation.settings().runModeFlags = {formats::RunMode::OfferRepeat, formats::RunMode::ShowTaskNumber};
    installation.settings().outputFlags.set(formats::Output::SwRecords);
    test::Player& player = start();
    ASSERT_TRUE(player.waitFor("See the demonstration first?")) << player.screenText();
    player.press('Y');

    // The solved maps of the variant, page by page; the first letters of the captions turn them.
    ASSERT_TRUE(player.waitFor("West")) << player.screenText();
    EXPECT_TRUE(player.shows("East"));
    player.press('F');
    EXPECT_TRUE(player.shows("South"));
    player.press('B');
    player.press('B');
    EXPECT_TRUE(player.shows("North"));
    EXPECT_TRUE(player.shows("East"));
    // The limit has passed at the tick after 30 seconds; the pause after it does not count.
    player.wait(29.5);
    EXPECT_TRUE(player.shows("Demonstration: 29 s")) << player.screenText();
    ASSERT_TRUE(player.waitFor("The time for the demonstration is over.", 2));
    ASSERT_TRUE(player.waitFor("Put the names on the map.", 2.5));

    place(player, 1, east);
    place(player, 2, west);
    player.wait(2);
    player.click("OK");
    for (int task = 2; task <= 3; ++task) {
        player.press(space);
        player.wait(1);
        player.click("OK");
    }
    player.press(space);
    ASSERT_TRUE(player.waitFor("Yes")) << player.screenText();
    // Written before the question: the main run alone, with a repeat to follow and no feedback file.
    const formats::GeneralResultRecord result = general();
    EXPECT_NEAR(result.real3, 31, 0.01);
    EXPECT_DOUBLE_EQ(result.real4, 30);
    // One minute of demonstration: 99 to start with, 20 points for 100 per cent, 4 seconds cost 0.4.
    EXPECT_DOUBLE_EQ(result.score, 118.6);
    EXPECT_FALSE(installation.has("ii/FB.DAT"));
    player.press('Y');

    // Tasks 2 and 3 again, solved this time; then the run ends by itself.
    ASSERT_TRUE(player.waitFor("R1:1/2")) << player.screenText();
    place(player, 1, north);
    place(player, 2, south);
    player.click("OK");
    player.press(space);
    EXPECT_TRUE(player.shows("R1:2/2"));
    place(player, 1, east);
    place(player, 2, north);
    player.click("OK");
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5));
    EXPECT_DOUBLE_EQ(general().score, 118.6);
    const std::vector<std::string> lines = resultLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("s2Y")) << lines.back();
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Pinning, ACancelInARepeatPassNamesNoneOfItsTasks) {
    writeLesson("b10");
    installation.settings().runModeFlags = {formats::RunMode::OfferRepeat};
    installation.settings().generalFlags.set(formats::General::CancelButton);
    test::Player& player = start(1);
    player.press(space);
    ASSERT_TRUE(player.waitFor("Put the names on the map."));
    player.click("OK");
    player.press(space);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("Put the names on the map."));
    place(player, 1, east);
    player.click("OK");
    player.click({627, 11});
    ASSERT_TRUE(player.waitForEnd(5));
    const test::RunResult result = installation.result();
    ASSERT_TRUE(result.general && result.cancel);
    EXPECT_EQ(result.cancel->tasksDone, 0);
    EXPECT_EQ(resultLines().back(), "");
}

TEST_F(Pinning, TheChosenVariantIsItsBlockOfTheList) {
    // Three lines and one task a run: variants A to C, and B is the line of North and South.
    writeLesson("b10");
    installation.settings().runModeSelection = formats::VariantMode::PersonChooses;
    test::Player& player = start(1);
    ASSERT_TRUE(player.waitFor("C")) << player.screenText();
    EXPECT_FALSE(player.shows("D"));
    player.press('B');
    ASSERT_TRUE(player.waitFor("Put the names on the map.")) << player.screenText();
    EXPECT_TRUE(player.shows("North"));
    EXPECT_TRUE(player.shows("South"));
    player.click("OK");
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5));
    EXPECT_EQ(general().variantLetter, "B");
    EXPECT_THAT(lists().items, ElementsAre(1));
}

TEST_F(Pinning, TheMapFileCanRedefineColoursAndNameTheSlots) {
    // Entry 43 of the table becomes pure red (63 is 252), and slot 5, the disc's fill, takes it.
    installation.writeText("vec/TINY.VEC",
                           "1  /p1,43,63,0,0,16,0,1,41,4,43,26,20,25,32,18,23,7,39,63,8\nK60,F5,\n*disc\n");
    writeLesson("b10", 0, 99);
    test::Player& player = start(1);
    player.press(space);
    ASSERT_TRUE(player.waitFor("Put the names on the map."));
    EXPECT_EQ(player.pixel({340, 250}), platform::Colour(252, 0, 0));
}

TEST_F(Pinning, ARunOfOneTaskIsAllSecondHalf) {
    writeLesson("b10");
    test::Player& player = start(1);
    player.press(space);
    ASSERT_TRUE(player.waitFor("Put the names on the map."));
    place(player, 2, west);
    player.wait(4);
    player.click("OK");
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5));
    const formats::GeneralResultRecord result = general();
    // 50 per cent earn 10 points and 4 seconds cost 0.4; the gain is reckoned from half the start.
    EXPECT_DOUBLE_EQ(result.score, 109.6);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, 109.6 - 50);
    EXPECT_DOUBLE_EQ(result.secondHalfTime, 2);
    EXPECT_EQ(result.firstHalfScore, formats::notMeasured);
    EXPECT_EQ(result.firstHalfWrongCount, formats::notMeasured);
    EXPECT_EQ(result.firstHalfTime, formats::notMeasuredReal);
}

TEST_F(Pinning, DataThatCannotBeShownIsReportedAndLeavesACancelRecord) {
    struct Case {
        const char* flags;
        const char* list;
        const char* fault;
        /// An alternative of another program is no fault of a file: only its box tells of it.
        bool logged = true;
    };
    for (const Case c : {Case{"b100", "", "DRAG", false}, Case{"b10", "1\n#1,40,0,East,40,180,West\n", "map 1"},
                         Case{"b10", "1\n#0,40,0,East,40\n", "fewer places"},
                         Case{"b10", "9\n#0,40,0,East,40,180,West\n", "fewer lines"},
                         // Shorter than a run: no variant at all.
                         Case{"b10", "2\n#0,40,0,East,40,180,West\n#0,40,0,East,40,180,West\n", "form1:load"}}) {
        SCOPED_TRACE(c.fault);
        writeLesson(c.flags);
        if (*c.list) installation.writeText(installation.languageFile("TINY.LST"), c.list);
        test::Player& player = start();
        ASSERT_TRUE(endsOnFault(player, c.fault));
        EXPECT_EQ(installation.errorLog().empty(), !c.logged);
        installation.remove("ii/R.DAT");
    }
}

}  // namespace
}  // namespace pinup
