#include <gmock/gmock.h>

#include <array>
#include <optional>

#include "exercises/6jumble/field.h"
#include "testing/exercise_test.h"

namespace jumble {
namespace {

using platform::Colour;
using testing::ElementsAre;

/// The four target colours of the shipped palette, in the order of their picks.
constexpr std::array<Colour, 4> targetColours{Colour{0, 120, 130}, Colour{255, 96, 255}, Colour{190, 0, 0},
                                              Colour{255, 255, 64}};
constexpr platform::Point okButton{440, 416};

const std::string texts =
    "**\nrotation\nletter\nsize\ncolour\ntrace\nsecond\nchoose the window\nsteps the character\nKeys: \n"
    "Upper: \nLower: \nRebuild the field\nthen press OK\n-\n-\n-\n-\nF1 helps\nMean / per cent\n-\n**\n"
    "The instruction\n*\n";

class Field : public test::ExerciseTest {
protected:
    test::Player& start(const std::string& alternative, int tasks) {
        installation.writeText(installation.languageFile("FIELD"), texts + alternative);
        launch({.file = "FIELD", .tasks = tasks, .exercise = 27});
        if (!player_->messageBox()) player_->press(space);
        return *player_;
    }

    /// The pick of the colour in which the target field is drawn: 1 to 4.
    int targetPick() const {
        const platform::Canvas screen = player_->screen();
        for (int y = 64; y < 256; ++y) {
            for (int x = 56; x < 296; ++x) {
                const std::optional<Colour> pixel = screen.pixel({x, y});
                for (int pick = 0; pick < 4; ++pick)
                    if (pixel == targetColours[pick]) return pick + 1;
            }
        }
        ADD_FAILURE() << "no target colour in the left field";
        return 0;
    }

    void pressTimes(int key, int times) {
        for (int i = 0; i < times; ++i) player_->press(key);
    }
};

TEST_F(Field, TasksAreScoredByTheCellsThatMatchTheTarget) {
    test::Player& player = start("b0,5,LRTBCP,XO#=,11\n*\n", 3);
    ASSERT_TRUE(player.waitFor("Rebuild the field")) << player.screenText();

    // Task 1: the fixed table puts the third character everywhere. The whole field is the window.
    const int pick1 = targetPick();
    player.wait(4);
    pressTimes('C', 3);
    pressTimes('P', pick1);
    player.wait(1);
    player.click(okButton);
    EXPECT_TRUE(player.shows("100% OK")) << player.screenText();
    player.press('Q');  // during the feedback, and still an action
    player.press(space);

    // Task 2: the upper rows hold the third character and the lower ones the second. The top half is filled right,
    // and a key that means nothing counts as an action too.
    const int pick2 = targetPick();
    player.wait(2);
    player.press('T');
    pressTimes('C', 3);
    pressTimes('P', pick2);
    player.press('Q');
    player.wait(1);
    player.click(okButton);
    EXPECT_TRUE(player.shows("50% OK")) << player.screenText();
    player.press(space);

    // Task 3: OK at once. Flicker never shows a target colour on the cell background, so nothing counts.
    player.wait(6);
    player.press(platform::key::f1);
    player.click(okButton);
    EXPECT_TRUE(player.shows("0% OK")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());

    const formats::GeneralResultRecord result = general();
    // 3 tasks: the first half is tasks 1 and 2, the second half task 3. A half starts with 50 points, gains 20 for
    // each task fully right and loses one for every 5 seconds and 2 for each help step.
    const double first = 50 + 20 * (1 + 0.5) - (5.0 + 3) / 5;
    const double second = 50 + 0 - 6.0 / 5 - 2;
    EXPECT_NEAR(result.firstHalfScore, first, 1e-3);
    EXPECT_NEAR(result.secondHalfScore, second, 1e-3);
    EXPECT_NEAR(result.score, first + second, 1e-3);
    EXPECT_EQ(result.rightCount, 50);
    // Key presses and OK: 3 + pick1 + 1 + 1, then 1 + 3 + pick2 + 1 + 1; then F1 does not count, OK does.
    EXPECT_EQ(result.firstHalfWrongCount, 5 + pick1 + 6 + pick2);
    EXPECT_EQ(result.wrongCount, 5 + pick1 + 6 + pick2 + 1);
    EXPECT_EQ(result.helpCount, 1);
    EXPECT_EQ(result.count1, 75);
    EXPECT_EQ(result.count2, 0);
    EXPECT_NEAR(result.firstHalfTime, 4, 1e-3);
    EXPECT_NEAR(result.secondHalfTime, 6, 1e-3);
    EXPECT_NEAR(result.meanTime, 5, 1e-3);
    EXPECT_EQ(result.timePerRight, formats::notMeasured);
    EXPECT_EQ(result.variantLetter, "f");
    EXPECT_EQ(result.taskNo, 4);
    EXPECT_EQ(result.listFlags.word(), 11);
    EXPECT_EQ(result.resultState.word(), 0b111010100111);
    EXPECT_EQ(result.modeWord, 256);
    const formats::TaskLists tasks = lists();
    EXPECT_THAT(tasks.values, ElementsAre(100, 50, 0));
    EXPECT_EQ(tasks.helpText, "001");
    EXPECT_THAT(installation.feedbackLines(), ElementsAre("Mean  50 per cent"));
}

TEST_F(Field, QuarterKeysFillOnlyTheirQuarterAndTakeTheCharacterAway) {
    test::Player& player = start("b1000000000,5,1234CP,XO#=,11\n*\n", 1);
    ASSERT_TRUE(player.waitFor("Rebuild the field")) << player.screenText();
    const int pick = targetPick();
    // The whole field gets the right character and colour; then a quarter key drops the character, so that random
    // characters in the picked colour flicker there, and a character that is wrong fills the quarter again.
    pressTimes('C', 3);
    pressTimes('P', pick);
    player.wait(0.1);
    player.press('4');
    player.wait(1);
    pressTimes('C', 1);
    player.wait(0.1);
    player.click(okButton);
    EXPECT_TRUE(player.shows("75% OK")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());
    // One task: no first half. It counts as 50 points, and the task's values are the second half's.
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.firstHalfScore, formats::notMeasured);
    EXPECT_EQ(result.firstHalfTime, formats::notMeasuredReal);
    EXPECT_EQ(result.count1, formats::notMeasuredReal);
    EXPECT_NEAR(result.secondHalfScore, 50 + 20 * 0.75 - result.meanTime / 5, 1e-3);
    EXPECT_NEAR(result.score, 50 + result.secondHalfScore, 1e-3);
    EXPECT_NEAR(result.meanTime, result.secondHalfTime, 1e-9);
    EXPECT_GT(result.meanTime, 0.5);
}

TEST_F(Field, WithoutSixKeysOfItsOwnTheHelpTellsWhatTheShuffledKeysDo) {
    test::Player& player = start("b0,5,XY,XO#=,11\n*\n", 1);
    ASSERT_TRUE(player.waitFor("Rebuild the field")) << player.screenText();
    for (int i = 0; i < 4; ++i) player.press(platform::key::f1);  // three steps; the fourth does nothing
    const std::optional<test::ScreenText> help = player.find("choose the window");
    ASSERT_TRUE(help) << player.screenText();
    // "Keys: w w w w choose the window. c steps the character. p colour."
    const std::string& text = help->text;
    const size_t character = text.find(" steps the character");
    const size_t colour = text.find(" colour.");
    ASSERT_NE(character, std::string::npos) << text;
    ASSERT_NE(colour, std::string::npos) << text;
    const char characterKey = text[character - 1];
    const char colourKey = text[colour - 1];
    EXPECT_NE(characterKey, colourKey);
    EXPECT_TRUE(std::string("ABCDEF").find(characterKey) != std::string::npos) << text;

    const int pick = targetPick();
    pressTimes(characterKey, 3);
    pressTimes(colourKey, pick);
    player.wait(0.5);
    player.click(okButton);
    EXPECT_TRUE(player.shows("100% OK")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_EQ(general().helpCount, 3);
    EXPECT_EQ(lists().helpText, "3");
    EXPECT_NEAR(general().secondHalfScore, 50 + 20 - general().meanTime / 5 - 6, 1e-3);
}

}  // namespace
}  // namespace jumble
