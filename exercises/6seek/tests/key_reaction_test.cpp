#include <gmock/gmock.h>

#include "testing/exercise_test.h"

namespace seek {
namespace {

namespace key = platform::key;
using testing::DoubleNear;
using testing::ElementsAre;

constexpr double itemSeconds = 1;
/// Longer than the pause between two items.
constexpr double gap = 0.002;

/// Plays the key reaction by what is on the screen: the target is X, the other items O, H and K.
class KeyReaction : public test::ExerciseTest {
protected:
    test::Player& start(const std::string& options, int tasks, int practice = 0) {
        installation.writeText(installation.languageFile("REACT"),
                               "**\nchar\nNot that one!\n\"16,0,0,0,2,4,40,0,55,0,0,0,0,0,0,0\"\n**\n"
                               "The instruction\n*\n" +
                                   options + ",2,ENTER,1,0,0\nX\nO\nH\nK\n***\n");
        launch({.file = "REACT", .tasks = tasks, .option = practice, .exercise = 42});
        return *player_;
    }

    bool targetShown() const { return player_->shows("X"); }

    /// Lets the items that are not the target pass, or first reacts to one of them. Returns when the target has just
    /// been drawn.
    void awaitTarget(bool reactOnce = false) {
        if (reactOnce) {
            ASSERT_FALSE(targetShown());
            player_->press(key::enter);
            player_->wait(gap);
        }
        ASSERT_TRUE(player_->waitUntil([this] { return targetShown(); }, 1000)) << player_->screenText();
    }
};

TEST_F(KeyReaction, ErrorsCostThePenaltyAndTheFirstHalfEndsWhenTheTargetAfterTheMiddleIsDrawn) {
    // The target's chance is 0.025, so that items which are not the target come between the targets.
    test::Player& player = start("b110", 4);
    ASSERT_TRUE(player.shows("The instruction"));
    player.press(key::space);

    player.type("x");   // not a reaction key
    awaitTarget(true);  // an error before the first target
    player.wait(0.4);
    player.press(key::enter);
    player.wait(gap);
    awaitTarget();
    player.wait(itemSeconds + gap);  // missed
    awaitTarget();
    player.wait(0.3);
    player.press(key::enter);
    player.wait(gap);
    awaitTarget(true);  // an error after the middle
    player.wait(0.5);
    player.press(key::enter);
    ASSERT_TRUE(player.waitForEnd());

    const formats::GeneralResultRecord result = general();
    // 2.2 seconds and 3 errors of 2 seconds over 4 targets; the first half has 1.4 seconds and 2 errors.
    EXPECT_THAT(result.meanTime, DoubleNear(0.55, 1e-6));
    EXPECT_THAT(result.timePerRight, DoubleNear(2.05, 1e-6));
    EXPECT_THAT(result.score, DoubleNear(2.05, 1e-6));
    EXPECT_THAT(result.firstHalfScore, DoubleNear((2 * 2 + 1.4) / 2, 1e-6));
    EXPECT_THAT(result.secondHalfScore, DoubleNear((1 * 2 + 0.8) / 2, 1e-6));
    EXPECT_EQ(result.rightCount, formats::notMeasured);
    EXPECT_EQ(result.wrongCount, 3);
    EXPECT_EQ(result.firstHalfWrongCount, 2);
    EXPECT_EQ(result.firstHalfTime, 1);
    EXPECT_EQ(result.secondHalfTime, 0);
    EXPECT_EQ(result.definitionRecord, 12);
    EXPECT_EQ(result.resultState.word(), 807);
    EXPECT_EQ(result.listFlags.word(), 7);
    const formats::TaskLists lists = this->lists();
    EXPECT_THAT(lists.values, ElementsAre(1, 0, 1, 1));
    EXPECT_THAT(lists.times,
                ElementsAre(DoubleNear(0.4, 1e-6), DoubleNear(1, 1e-6), DoubleNear(0.3, 1e-6), DoubleNear(0.5, 1e-6)));
    EXPECT_THAT(lists.items, ElementsAre(1, 1, 0, 1));
}

TEST_F(KeyReaction, AMissedTargetIsListedWithTheDisplayTimeAsReckonedNotAsTheClockMeasuredIt) {
    // A variable part of -1: target k is shown for 1 + 1/k seconds, the third for 1.333... seconds, which the clock
    // can only measure to the millisecond. Two hits of 0.25 seconds, then a miss.
    installation.writeText(installation.languageFile("REACT"),
                           "**\nchar\nNot that one!\n\"16,0,0,0,2,4,40,0,55,0,0,0,0,0,0,0\"\n**\n"
                           "The instruction\n*\nb110,2,ENTER,1,-1,0\nX\nO\nH\nK\n***\n");
    launch({.file = "REACT", .tasks = 3, .exercise = 42});
    player_->press(key::space);
    for (int hit = 0; hit < 2; ++hit) {
        awaitTarget();
        player_->wait(0.25);
        player_->press(key::enter);
        player_->wait(gap);
    }
    awaitTarget();
    ASSERT_TRUE(player_->waitForEnd());
    // The display time is a double, written with all its digits; a hit's time is a single. The miss is the one error
    // since the target before.
    EXPECT_EQ(installation.readLines("ii/R.DAT").at(2), " 1, 1, 0, .25, .25, 1.33333333333333, 0, 0, 1,");
}

TEST_F(KeyReaction, AWaitingTargetGoesOnOnceAnsweredAndItsTimeIsOver) {
    installation.settings().feedbackFlags = {formats::Feedback::AnswerTime};
    test::Player& player = start("b10000000001", 1);
    player.press(key::space);
    awaitTarget();
    player.wait(0.25);
    player.press(key::enter);
    player.press(key::enter);  // a second reaction to the same item is not counted
    EXPECT_TRUE(player.shows(".25")) << player.screenText();
    player.wait(itemSeconds);
    ASSERT_TRUE(player.waitForEnd(0.1)) << "the target's time is over, and it has been answered";

    player_.reset();
    start("b1", 1).press(key::space);
    awaitTarget();
    player_->wait(5);
    EXPECT_TRUE(targetShown()) << "the target waits for its reaction";
    player_->mouseDown({320, 200});
    ASSERT_TRUE(player_->waitForEnd(0.1));
    EXPECT_THAT(lists().times, ElementsAre(DoubleNear(5, 1e-6)));
    // One target: the first half holds what came before it, here nothing.
    EXPECT_EQ(general().firstHalfScore, formats::notMeasured);
    EXPECT_THAT(general().secondHalfScore, DoubleNear(5, 1e-6));
}

TEST_F(KeyReaction, AnAdaptiveRunShortensTheItemsAfterThreeHits) {
    installation.settings().runModeFlags.set(formats::RunMode::Adaptive);
    test::Player& player = start("b10", 3);
    player.press(key::space);
    // At level 3 an item stands for the base and 1.75 of it; at level 4 for 1.625.
    awaitTarget();
    player.press(key::enter);
    player.wait(gap);
    awaitTarget();
    player.wait(1.625 + gap);
    EXPECT_FALSE(targetShown()) << "missed";
    awaitTarget();
    player.press(key::enter);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_EQ(general().level, 3);
    EXPECT_EQ(lists().levelText, "433");
}

TEST_F(KeyReaction, AnAlternativeWithOneItemIsRefused) {
    installation.writeText(
        installation.languageFile("REACT"),
        "**\nchar\nNo\n\"16,0,0,0,2,4,40,0,55,0,0,0,0,0,0,0\"\n**\nI\n*\nb10,2,ENTER,1,0,0\nX\n***\n");
    test::Player& player = launch({.file = "REACT", .tasks = 2, .exercise = 42});
    EXPECT_THAT(player.messageBox().value_or(""), testing::HasSubstr("Form1: Form_Load"));
    player.press(key::enter);
    EXPECT_TRUE(player.waitForEnd() && installation.result().cancel);
}

}  // namespace
}  // namespace seek
