#include "runtime/forms/pause.h"

#include <cstdio>

#include "runtime/tests/toy_exercise.h"

namespace runtime {
namespace {

using platform::colours::white;
using testing::ElementsAre;

class Pausing : public ToyExercise {
protected:
    test::Player& pause(PauseKind kind, double seconds, const std::string& text = "Pause") {
        return play({.logId = "toy"}, [=, this](Session& session) {
            rightSums = showPause(session, {kind, seconds, text, "Time is up", white});
        });
    }

    static int shownResult(const test::Player& player) {
        int first = 0, second = 0;
        char sign = 0;
        EXPECT_EQ(std::sscanf(player.find("=").value().text.c_str(), "%d %c %d", &first, &sign, &second), 3);
        return sign == '+' ? first + second : sign == '-' ? first - second : first * second;
    }

    int rightSums = -1;
};

TEST_F(Pausing, TheWordFieldVanishesEvenly) {
    test::Player& player = pause(PauseKind::WordField, 13);
    const size_t cells = player.texts().size();
    ASSERT_EQ(cells % 13, 0u);
    player.wait(6.05);
    EXPECT_EQ(player.texts().size(), cells / 13 * 7);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_NEAR(player.elapsed(), 13, 0.1);
}

TEST_F(Pausing, TheWordFieldEndsHoweverShortTheTimeAndLongTheText) {
    EXPECT_TRUE(pause(PauseKind::WordField, 0).waitForEnd(1));
    EXPECT_TRUE(pause(PauseKind::WordField, 0.001).waitForEnd(1));
    EXPECT_TRUE(pause(PauseKind::WordField, 1, std::string(300, 'W')).waitForEnd(2));
}

TEST_F(Pausing, TheCountdownRoundsAndEndsBelowZero) {
    test::Player& player = pause(PauseKind::Countdown, 10);
    EXPECT_TRUE(player.shows(" 10"));
    player.wait(2.7);
    EXPECT_TRUE(player.shows(" 7"));
    player.wait(7.7);
    EXPECT_TRUE(player.shows(" 0"));
    EXPECT_TRUE(player.waitForEnd(0.2));
}

TEST_F(Pausing, TheSpiralClosesIn) {
    test::Player& player = pause(PauseKind::Spiral, 20);
    EXPECT_EQ(player.pixel({320, 461}), white);
    // The outer turn passes below the cancel button, not under it.
    EXPECT_EQ(player.pixel({320, 20}), white);
    EXPECT_NE(player.pixel({320, 16}), white);
    EXPECT_NE(player.pixel({320, 22}), white);
    player.wait(0.15);
    EXPECT_EQ(player.pixel({320, 22}), white);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_NEAR(player.elapsed(), 20, 0.05);
}

TEST_F(Pausing, SumsAreCountedUntilTheTimeIsUp) {
    installation.settings().feedbackFlags = {formats::Feedback::Solution};
    test::Player& player = pause(PauseKind::Sums, 4.5);
    for (int sum = 0; sum < 12; ++sum) player.type(std::to_string(shownResult(player)) + "\n ");
    EXPECT_THAT(player.takeSounds(), testing::IsEmpty());

    const int result = shownResult(player);
    player.type("x1\n");
    EXPECT_TRUE(player.shows("Right answer:  " + std::to_string(result))) << player.screenText();
    player.type(" ");
    player.type(std::to_string(shownResult(player)));
    ASSERT_TRUE(player.waitFor("Time is up"));
    EXPECT_NEAR(player.elapsed(), 5, 0.05);
    player.type("\n");
    ASSERT_TRUE(player.waitForEnd(1.1));
    EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav", "bang1.wav"));
    EXPECT_EQ(rightSums, 12);
}

}  // namespace
}  // namespace runtime
