#include <gmock/gmock.h>

#include "testing/exercise_test.h"

namespace seek {
namespace {

namespace key = platform::key;
using testing::DoubleNear;
using testing::ElementsAre;

const std::string items = "\"a\",0,0,65,0,b0\n\"b\x18\",0,0,66,0,b1\n\"c\x19\x18\",0,0,67,0,b0\n";

/// Plays the key task by the text on the screen: a, b (with an up arrow and Shift) and c (both arrows).
class KeyTask : public test::ExerciseTest {
protected:
    test::Player& start(const std::string& options, int tasks, const std::string& list = items + "**\n") {
        installation.writeText(installation.languageFile("KEYS"),
                               "**\nchar\n\"16,40,0,0,0,0,0,0,0,0,0,0,0,0,0,0\"\n**\nThe instruction\n*\n" + options +
                                   ",3,0,0,0,0\n" + list + "***\n");
        launch({.file = "KEYS", .tasks = tasks, .exercise = 48});
        player_->press(key::space);
        return *player_;
    }

    char shownLetter() const {
        for (const char letter : {'a', 'b', 'c'}) {
            if (player_->shows(std::string(1, letter))) return letter;
        }
        ADD_FAILURE() << player_->screenText();
        return 'a';
    }
};

TEST_F(KeyTask, WrongKeysCostThePenaltyAndShiftCountsOnlyWhereTheOptionsSaySo) {
    test::Player& player = start("b1000010", 4);
    std::vector<int> itemsShown;
    std::vector<int> wrongKeys;
    const double waits[] = {0.5, 1.25, 0.75, 2};
    for (int task = 0; task < 4; ++task) {
        const char letter = shownLetter();
        itemsShown.push_back(letter - 'a');
        if (itemsShown.size() > 1) {
            EXPECT_NE(itemsShown.back(), itemsShown[itemsShown.size() - 2]) << "an item never follows itself";
        }
        player.wait(waits[task]);
        int wrong = 0;
        player.takeSounds();
        if (task % 2 == 1) {
            player.press('X');
            ++wrong;
        }
        // b asks for Shift; a and c must be pressed without it.
        player.press(letter - 'a' + 'A', {.shift = letter != 'b'});
        ++wrong;
        EXPECT_THAT(player.takeSounds(), testing::SizeIs(wrong));
        player.press(letter - 'a' + 'A', {.shift = letter == 'b'});
        wrongKeys.push_back(wrong);
        player.press(letter - 'a' + 'A', {.shift = letter == 'b'});  // during the pause: ignored
        player.wait(1);
    }
    ASSERT_TRUE(player.waitForEnd());

    const formats::TaskLists lists = this->lists();
    EXPECT_THAT(lists.values, ElementsAre(1, 2, 1, 2));
    EXPECT_THAT(lists.items, testing::ElementsAreArray(itemsShown));
    EXPECT_THAT(lists.times, ElementsAre(0.5, 1.25, 0.75, 2));
    const formats::GeneralResultRecord result = general();
    // 6 wrong keys of 3 seconds and 4.5 seconds over 4 tasks; tasks 1 and 2 hold 3 and 1.75.
    EXPECT_THAT(result.score, DoubleNear((6 * 3 + 4.5) / 4, 1e-9));
    EXPECT_THAT(result.meanTime, DoubleNear(4.5 / 4, 1e-9));
    EXPECT_THAT(result.firstHalfScore, DoubleNear((3 * 3 + 1.75) / 2, 1e-9));
    EXPECT_THAT(result.secondHalfScore, DoubleNear((3 * 3 + 2.75) / 2, 1e-9));
    EXPECT_EQ(result.wrongCount, 6);
    EXPECT_EQ(result.firstHalfWrongCount, 3);
    EXPECT_EQ(result.definitionRecord, 13);
    EXPECT_EQ(result.firstHalfTime, formats::notMeasuredReal);
}

TEST_F(KeyTask, WithoutTheShiftOptionShiftMayBeHeldOrNot) {
    test::Player& player = start("b1000000", 2);
    for (int task = 0; task < 2; ++task) {
        const char letter = shownLetter();
        player.press(letter - 'a' + 'A', {.shift = task == 0});
        player.wait(1);
    }
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_THAT(lists().values, ElementsAre(0, 0));
}

TEST_F(KeyTask, AListThatEndsWithTheFileKeepsItsLastItemAndTheSecondListIsVariantD) {
    installation.settings().generalFlags.set(formats::General{2});
    test::Player& player = start("b11000000", 1, "\"x\",0,0,88,0,b0\n\"y\",0,0,89,0,b0\n**\n" + items + "**\n");
    EXPECT_FALSE(player.shows("x"));
    player.press(shownLetter() - 'a' + 'A');
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_EQ(general().variantLetter, "D");

    installation.writeText(installation.languageFile("KEYS"),
                           "**\nchar\n\"16,40,0,0,0,0,0,0,0,0,0,0,0,0,0,0\"\n**\nI\n*\nb1000000,3,0,0,0,0\n"
                           "\"a\",0,0,65,0,b0\n\"b\",0,0,66,0,b0");
    launch({.file = "KEYS", .tasks = 3, .exercise = 48});
    player_->press(key::space);
    for (int task = 0; task < 3; ++task) {
        const bool a = player_->shows("a");
        player_->press(a ? 'A' : 'B');
        player_->wait(1);
    }
    ASSERT_TRUE(player_->waitForEnd());
    EXPECT_THAT(lists().items, testing::Contains(1));
}

TEST_F(KeyTask, TheInstructionShowsTablesWithArrowsAndTheEnterSign) {
    installation.writeText(installation.languageFile("KEYS"),
                           "**\nchar\n\"16,40,0,0,0,0,0,0,0,0,0,0,0,0,0,0\"\n**\n"
                           "<tnot<tprinted<t<t<t\n<tSign<t\x18<t\x19<tx<ty\nPress <-+ now\n*\nb1000000,3,0,0,0,0\n" +
                               items + "**\n***\n");
    test::Player& player = launch({.file = "KEYS", .tasks = 1, .exercise = 48});
    EXPECT_TRUE(player.shows("<tnot<tprinted<t<t<t")) << "four marks are no table";
    const std::optional<test::ScreenText> sign = player.find("Sign");
    const std::optional<test::ScreenText> x = player.find("x");
    ASSERT_TRUE(sign && x) << player.screenText();
    EXPECT_EQ(x->bounds.x - sign->bounds.x, 3 * 90) << "cells of 90 pixels";
    EXPECT_FALSE(player.shows("<-+"));
    EXPECT_TRUE(player.shows("Press")) << player.screenText();
    // The arrows are drawn in the second and third cells, beside the first.
    const platform::Canvas screen = player.screen();
    int ink = 0;
    for (int py = sign->bounds.y; py < sign->bounds.y + sign->bounds.height; ++py) {
        for (int px = sign->bounds.x + 90; px < sign->bounds.x + 110; ++px)
            ink += screen.pixel({px, py}) == platform::colours::black;
    }
    EXPECT_GT(ink, 10);
}

}  // namespace
}  // namespace seek
