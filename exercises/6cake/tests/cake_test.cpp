#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "base/number.h"
#include "exercises/6cake/cake.h"
#include "exercises/6cake/parameters.h"
#include "testing/exercise_test.h"

namespace cake {
namespace {

using testing::ElementsAre;
namespace key = platform::key;

class Cakes : public test::ExerciseTest {
protected:
    test::Player& start(const std::string& parameters, int tasks, int practice = 0) {
        installation.writeText(installation.languageFile("SMALL"),
                               "**\n\"-\"\n\"Cut / pieces.\"\n\"Score: /\"\n\"equal pieces\"\n"
                               "\"17,0,24,39,43,30,34,0,0,56,0,0,0,0,0,0\"\n**\nCut it.\n*\n" +
                                   parameters + "\n***\n");
        launch({.file = "SMALL", .tasks = tasks, .option = practice, .exercise = 34});
        if (practice == 0 && !player_->messageBox()) player_->press(space);
        return *player_;
    }
};

/// The whole degree of a knife at this angle, as the rules say: rounded, halves to even, within 0 to 359.
int degreesOf(double radians) {
    return static_cast<int>(std::nearbyint(radians * 180 / std::numbers::pi)) % 360;
}

TEST_F(Cakes, EqualPiecesScore100AndUnequalOnesLoseTheirDeviation) {
    test::Player& player = start("b0,4,4,0,0,0,0", 2);
    ASSERT_TRUE(player.shows("Cut 4 pieces.")) << player.screenText();
    // The top, the side and the ground around the cake each have their own colour: no fill has leaked.
    EXPECT_EQ(player.pixel({330, 200}), (platform::Colour{212, 166, 32}));
    EXPECT_EQ(player.pixel({330, 340}), (platform::Colour{196, 84, 16}));
    EXPECT_EQ(player.pixel({330, 20}), (platform::Colour{234, 238, 242}));
    // The knife starts at 0; each right arrow turns it by 0.008 radians.
    player.press(enter);
    player.press(enter);  // the same degree again: no cut
    for (const int presses : {196, 196, 197}) {
        for (int press = 0; press < presses; ++press) player.press(key::right);
        if (presses == 197) player.wait(3);
        player.press(enter);
    }
    ASSERT_TRUE(player.shows("Score: 100")) << player.screenText();
    player.press(space);

    // Mouse moves of 30 pixels to the right turn it by 0.02 radians each; clicks cut.
    double angle = 0.008 * (196 + 196 + 197);
    std::vector<int> cuts;
    for (int cut = 0; cut < 4; ++cut) {
        if (cut > 0) {
            for (int move = 0; move < 10; ++move) {
                player.moveMouse({350, 240});
                angle += 0.02;
            }
        }
        if (cut == 3) player.wait(2);
        cuts.push_back(degreesOf(angle));
        player.click({100, 300});
    }
    EXPECT_THAT(cuts, ElementsAre(270, 281, 293, 304));
    // Three pieces of 11 or 12 degrees instead of 90, and one of 326 instead of 90, against 540 at the most.
    const double deviation = 79 + 78 + 79 + 236;
    const double error = std::nearbyint(1000 * deviation / 540) / 10;
    EXPECT_TRUE(player.shows("Score: " + base::str(100 - error).substr(1))) << player.screenText();
    player.press(space);

    ASSERT_TRUE(player.ended());
    const formats::GeneralResultRecord result = general();
    EXPECT_DOUBLE_EQ(result.score, 100 - error / 2);
    EXPECT_DOUBLE_EQ(result.firstHalfScore, 100);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, 100 - error);
    EXPECT_DOUBLE_EQ(result.meanTime, 2.5);
    EXPECT_DOUBLE_EQ(result.timePerRight, 5.0 / 8);
    EXPECT_DOUBLE_EQ(result.firstHalfTime, 3);
    EXPECT_DOUBLE_EQ(result.secondHalfTime, 2);
    EXPECT_DOUBLE_EQ(result.real3, 3.0 / 4);
    EXPECT_DOUBLE_EQ(result.real4, 2.0 / 4);
    EXPECT_EQ(result.scoreLabel, "equal pieces");
    EXPECT_EQ(result.resultState.word(), 1541);
    EXPECT_EQ(result.definitionRecord, 5);
    EXPECT_EQ(result.listFlags.word(), 7);
    EXPECT_EQ(result.variantLetter, "A");
    EXPECT_EQ(result.stateWord1.word(), 128);
    EXPECT_EQ(result.stateWord2.word(), 0);
    EXPECT_EQ(result.feedbackWord & 0x1ff, 284);
    EXPECT_EQ(resultLines().at(1), "\"e\",2");
    EXPECT_EQ(resultLines().at(2), " 100, 13, 3, 2, 4, 4,");
}

TEST_F(Cakes, EachCutIsHeardWhenTheAlternativeAsksForTheKnife) {
    test::Player& player = start("b100000,2,2,0,0,0,0", 1);
    player.takeSounds();
    player.press(enter);
    EXPECT_THAT(player.takeSounds(), ElementsAre("knife.wav"));
    EXPECT_TRUE(installation.has("knife.wav"));
}

TEST_F(Cakes, ARangeThatNoCakeCanBeCutIntoIsAFaultOfTheFile) {
    for (const char* range : {"b0,7,7,0,0,0,0", "b1000,5,5,0,0,0,0", "b0,20,40,0,0,0,0", "b0,0,4,0,0,0,0"}) {
        test::Player& player = start(range, 2);
        EXPECT_THAT(player.messageBox().value_or(""), testing::HasSubstr("pieces")) << range;
        player.press(enter);
        EXPECT_TRUE(player.waitForEnd() && installation.result().cancel) << range;
    }
}

TEST_F(Cakes, ACancelDuringThePracticeReportsNoTaskDone) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    test::Player& player = start("b0,2,2,0,0,0,0", 3, 1);
    player.press('Y');
    ASSERT_TRUE(player.waitUntil([&] { return player.shows("Cut 2 pieces."); }, 10));
    player.press(enter);
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd());
    ASSERT_TRUE(installation.result().cancel);
    EXPECT_EQ(installation.result().cancel->tasksDone, 0);
}

TEST(CakeRules, TheErrorIsTheDeviationInPerCentOfTheLargest) {
    EXPECT_EQ(cutError({0, 90, 180, 270}, 4), 0);
    EXPECT_EQ(cutError({270, 0, 90, 180}, 4), 0);
    // All cuts together: three pieces of 1 degree and one of 357, the worst but one.
    EXPECT_EQ(cutError({0, 1, 2, 3}, 4), std::nearbyint(1000 * (89 + 89 + 89 + 267) / 540.0) / 10);
    EXPECT_EQ(cutDegrees(2 * std::numbers::pi - 0.001), 0);
    EXPECT_EQ(cutDegrees(0.0087), 0) << "half a degree goes to the even neighbour";
}

TEST(CakeRules, OnlyDivisorsOf360UpTo30CanBeAsked) {
    EXPECT_TRUE(piecesAllowed(30, false));
    EXPECT_FALSE(piecesAllowed(36, false));
    EXPECT_FALSE(piecesAllowed(7, false));
    EXPECT_FALSE(piecesAllowed(1, false));
    EXPECT_FALSE(piecesAllowed(5, true));
    EXPECT_TRUE(piecesAllowed(6, true));
}

}  // namespace
}  // namespace cake
