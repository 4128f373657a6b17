#include <gmock/gmock.h>

#include <cmath>

#include "testing/exercise_test.h"

namespace seek {
namespace {

namespace key = platform::key;
using testing::DoubleNear;
using testing::ElementsAre;

constexpr platform::Colour okGreen{0, 115, 45};

/// The shipped letters A and E take turns: the same picture never comes twice in a row.
class Shrinking : public test::ExerciseTest {
protected:
    test::Player& start(const std::string& options, int tasks) {
        installation.writeText(installation.languageFile("SHRNK"),
                               "**\nchar\n\"16,0,0,0,0,0,0,2,0,0,0,0,0,0,0,0\"\n**\nThe instruction\n*\n" + options +
                                   ",2,0,0,0,SEEKLET.VEC,27,28,0,0\n***\n");
        launch({.file = "SHRNK", .tasks = tasks, .exercise = 48});
        player_->press(key::space);
        return *player_;
    }

    /// Outlines every 100 / size milliseconds, from size 68 down by 0.1 while the size is 4 or more.
    static double timeToSmallest() {
        double size = 68;
        double seconds = std::round(100 / size) / 1000;
        while (size >= 4) {
            size -= 0.1;
            seconds += std::max(1.0, std::round(100 / size)) / 1000;
        }
        return seconds;
    }
};

TEST_F(Shrinking, ALetterThatNobodyNamesEndsAtItsSmallestSizeAndWrongKeysCost) {
    test::Player& player = start("b1", 3);
    const double smallest = timeToSmallest();
    ASSERT_NEAR(smallest, 2.88, 0.05);
    player.wait(smallest - 0.01);
    EXPECT_TRUE(player.takeSounds().empty()) << "still shrinking";
    player.wait(0.02);
    EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav"));
    player.wait(1);

    player.wait(0.5);
    player.press('Q');
    player.press('A');
    player.press('E');  // one of the two is right, and ends the task
    player.wait(1);

    player.wait(0.25);
    player.press('A', {.shift = true});
    player.press('E');
    player.wait(1);
    ASSERT_TRUE(player.waitForEnd());

    const formats::TaskLists lists = this->lists();
    ASSERT_EQ(lists.items.size(), 3u);
    // A is picture 0: a task that showed it took one wrong key fewer.
    const int second = lists.items[1] == 0 ? 1 : 2;
    const int third = lists.items[2] == 0 ? 0 : 1;
    EXPECT_THAT(lists.values, ElementsAre(0, second, third));
    // The player's key presses take a few milliseconds of its clock.
    EXPECT_THAT(lists.times, ElementsAre(DoubleNear(smallest, 0.002), DoubleNear(0.5, 0.03), DoubleNear(0.25, 0.03)));
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.rightCount, 2);
    EXPECT_EQ(result.wrongCount, second + third);
    EXPECT_THAT(result.score, DoubleNear(((second + third) * 2 + smallest + 0.75) / 3, 0.03));
    // Task 1 alone is the first half, and its mean is its time; tasks 2 and 3 are the second.
    EXPECT_THAT(result.firstHalfScore, DoubleNear(smallest, 0.002));
    EXPECT_THAT(result.secondHalfScore, DoubleNear(((second + third) * 2 + 0.75) / 2, 0.03));
    EXPECT_EQ(result.resultState.word(), 1831);
    EXPECT_EQ(result.feedbackWord, 0);
    EXPECT_EQ(result.definitionRecord, 13);
}

TEST_F(Shrinking, AWrongKeyEndsTheTaskOnceAndARightOneShowsTheOkSign) {
    installation.settings().feedbackFlags = {formats::Feedback::Praise};
    test::Player& player = start("b100001", 2);
    player.wait(0.5);
    player.press('Q');
    player.wait(2.5);  // longer than the picture would have shrunk, and into the next task
    player.takeSounds();
    player.press('A');
    const bool right = player.takeSounds().empty();
    if (right) {
        bool ok = false;
        const platform::Canvas screen = player.screen();
        for (int y = 0; y < 480 && !ok; y += 2) {
            for (int x = 0; x < 640 && !ok; x += 2) ok = screen.pixel({x, y}) == okGreen;
        }
        EXPECT_TRUE(ok) << "the OK sign";
    }
    player.wait(2);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_THAT(lists().values, ElementsAre(1, right ? 0 : 1));
    EXPECT_THAT(lists().times.front(), DoubleNear(0.5, 1e-6));
    EXPECT_EQ(general().rightCount, right ? 1 : 0);
}

/// With wrong keys that neither end the task nor the run, a task waits for its letter, and the OK sign follows it.
/// The letters K, M, N and O: the sign needs O and K among them.
class OkSign : public Shrinking {
protected:
    test::Player& start() {
        installation.settings().feedbackFlags = {formats::Feedback::Praise};
        installation.writeText(installation.languageFile("SHRNK"),
                               "**\nchar\n\"16,0,0,0,0,0,0,2,0,0,0,0,0,0,0,0\"\n**\nThe instruction\n*\n"
                               "b100011,2,0,0,0,SEEKLET.VEC,30,33,0,0\n***\n");
        launch({.file = "SHRNK", .tasks = 2, .exercise = 48});
        player_->press(key::space);
        return *player_;
    }

    /// Presses the letters in turn until one is taken without a warning; returns how many were wrong.
    int answer() {
        int wrong = 0;
        for (const char letter : std::string("KMNO")) {
            player_->press(letter);
            if (player_->takeSounds().empty()) return wrong;
            ++wrong;
        }
        ADD_FAILURE() << "no letter was taken";
        return wrong;
    }

    bool showsOkSign() const {
        const platform::Canvas screen = player_->screen();
        for (int y = 0; y < 480; y += 2) {
            for (int x = 0; x < 640; x += 2) {
                if (screen.pixel({x, y}) == okGreen) return true;
            }
        }
        return false;
    }
};

TEST_F(OkSign, KeysDuringItCountForNothingAndTheNextTaskBeginsAfterItAndThePause) {
    test::Player& player = start();
    player.wait(0.5);
    const int firstWrong = answer();
    ASSERT_TRUE(showsOkSign());
    player.wait(0.2);
    player.press('Q');
    EXPECT_TRUE(player.takeSounds().empty()) << "a key during the sign is no wrong key";
    // The sign stays 0.6 seconds, then the pause of a second: the next task begins 1.6 seconds after the answer.
    player.wait(1.3);
    EXPECT_TRUE(showsOkSign());
    player.wait(0.6);
    const int secondWrong = answer();
    player.wait(2);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_THAT(lists().values, ElementsAre(firstWrong, secondWrong));
    EXPECT_THAT(lists().times, ElementsAre(DoubleNear(0.5, 0.03), DoubleNear(0.5, 0.03)));
}

TEST_F(OkSign, TheCancelKeyDuringItEndsTheRunAtOnce) {
    test::Player& player = start();
    player.wait(0.5);
    answer();
    ASSERT_TRUE(showsOkSign());
    player.wait(0.1);
    player.press('X', {.alt = true});
    EXPECT_TRUE(player.waitForEnd(0.1));
    EXPECT_TRUE(installation.result().cancel);
}

}  // namespace
}  // namespace seek
