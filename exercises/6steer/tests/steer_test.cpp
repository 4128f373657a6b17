#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "exercises/6steer/course.h"
#include "exercises/6steer/target.h"
#include "testing/exercise_test.h"

namespace steer {
namespace {

using platform::Colour;
using platform::Point;
using testing::ElementsAre;

constexpr Colour water{66, 165, 226};  // slot 3 of the raft's colours: entry 26 of the table
constexpr Colour marks{246, 140, 36};  // slot 4: entry 36
constexpr Colour red{226, 56, 50};     // slot 4 of the target's colours: entry 27

std::string exerciseFile(const std::string& parameters) {
    return "**\n\"-\"\n\"You got / per cent.\"\n\"Time: / second|Time: / s\"\n\"Goal\"\n\"Distance /\"\n\"Show the "
           "path?\"\n"
           "\"0,62,55,26,36,0,16,0,0,0,0,0,0,0,0,60\"\n\"17,0,24,47,27,0,0,0,0,0,0,0,0,0,0,0\"\n**\nSteer.\n*\n" +
           parameters + "\n***\n";
}

class Steering : public test::ExerciseTest {
protected:
    test::Player& start(const std::string& parameters, int tasks, int practice = 0) {
        installation.writeText(installation.languageFile("SMALL"), exerciseFile(parameters));
        launch({.file = "SMALL", .tasks = tasks, .option = practice, .exercise = 29});
        if (practice == 0 && !player_->messageBox()) player_->press(space);
        return *player_;
    }

    /// The middle of the widest stretch of water on each row, from the bottom up to `top`.
    std::vector<Point> waterPath(int top, int step = 2) const {
        const platform::Canvas screen = player_->screen();
        std::vector<Point> path;
        for (int y = 470; y >= top; y -= step) {
            int bestFrom = 0, bestLength = 0;
            for (int x = 0; x < 640;) {
                if (screen.pixel({x, y}) != water) {
                    ++x;
                    continue;
                }
                const int from = x;
                while (x < 640 && screen.pixel({x, y}) == water) ++x;
                if (x - from > bestLength) bestFrom = from, bestLength = x - from;
            }
            EXPECT_GT(bestLength, 0) << "no water on row " << y;
            path.push_back({bestFrom + bestLength / 2, y});
        }
        return path;
    }

    void steerAlong(const std::vector<Point>& path) {
        for (const Point at : path) player_->moveMouse(at);
    }
};

// The time line's singular stands before its "|", for a time shown as 1.
TEST_F(Steering, ATimeOfOneSecondTakesTheSingular) {
    installation.settings().feedbackFlags = {formats::Feedback::AnswerTime};
    test::Player& player = start("b1000100001,12,0,0,-1", 2);
    player.wait(1);
    player.moveMouse({5, 470});
    EXPECT_TRUE(player.shows("Time: 1 second")) << player.screenText();
    player.press(space);
    player.wait(2);
    player.moveMouse({5, 470});
    EXPECT_TRUE(player.shows("Time: 2 s")) << player.screenText();
    EXPECT_FALSE(player.shows("|"));
}

TEST_F(Steering, TheRaftOnThePointerScoresTheWayItGotAndItsTime) {
    installation.settings().feedbackFlags = {formats::Feedback::SuccessSound, formats::Feedback::AnswerTime};
    test::Player& player = start("b1000100001,12,0,0,-1", 2);
    player.takeSounds();

    // To the goal in 2.5 seconds.
    const std::vector<Point> toTheTop = waterPath(2);
    steerAlong(toTheTop);
    player.wait(2.5);
    player.moveMouse({toTheTop.back().x, 1});
    EXPECT_TRUE(player.shows("You got 100 per cent.")) << player.screenText();
    EXPECT_TRUE(player.shows("Time: 2.5 s"));
    EXPECT_THAT(player.takeSounds(), ElementsAre("tusch.wav"));
    player.press(space);
    EXPECT_THAT(player.takeSounds(), ElementsAre("bang1.wav"));

    // Half way up, then off to the side: the raft is scored where it left the water.
    const std::vector<Point> halfWay = waterPath(240);
    steerAlong(halfWay);
    player.wait(1.25);
    player.moveMouse({5, 240});
    const double halfPercent = (479.0 - 240) / 479 * 100;
    EXPECT_TRUE(player.shows("You got 49.9 per cent.")) << player.screenText();
    EXPECT_EQ(player.pixel({320, 240}), marks) << "the line across the field where the raft stopped";
    player.press(space);

    ASSERT_TRUE(player.ended());
    const formats::GeneralResultRecord result = general();
    EXPECT_DOUBLE_EQ(result.score, (100 + halfPercent) / 2);
    EXPECT_DOUBLE_EQ(result.firstHalfScore, 100);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, halfPercent);
    EXPECT_DOUBLE_EQ(result.meanTime, (2.5 + 1.25) / 2);
    EXPECT_DOUBLE_EQ(result.firstHalfTime, 2.5);
    EXPECT_DOUBLE_EQ(result.secondHalfTime, 1.25);
    EXPECT_EQ(result.count1, 12);
    EXPECT_EQ(result.real3, formats::notMeasuredReal);
    EXPECT_EQ(result.taskNo, 3);
    EXPECT_EQ(result.listFlags.word(), 3);
    EXPECT_EQ(result.variantLetter, "V");
    EXPECT_EQ(result.resultState.word(), 1543);
    EXPECT_EQ(result.stateWord1.word(), 256);
    EXPECT_EQ(result.stateWord2.word(), 256);
    EXPECT_EQ(result.feedbackWord, 1 + 4 + 8 + 32);
    EXPECT_EQ(result.modeWord, 545);
    EXPECT_EQ(result.definitionRecord, 7);
    EXPECT_EQ(result.level, formats::notMeasured);
    EXPECT_EQ(resultLines().at(1), "\"e\",2");
    EXPECT_EQ(resultLines().at(2), " 100, 50, 2.5, 1.25,");
}

TEST_F(Steering, ARunOfOneTaskIsAllSecondHalf) {
    test::Player& player = start("b1000100001,12,0,0,-1", 1);
    steerAlong(waterPath(240));
    player.wait(2);
    player.moveMouse({5, 240});
    player.press(space);
    ASSERT_TRUE(player.ended());
    const double percent = (479.0 - 240) / 479 * 100;
    EXPECT_DOUBLE_EQ(general().score, percent);
    EXPECT_EQ(general().firstHalfScore, formats::notMeasured);
    EXPECT_DOUBLE_EQ(general().secondHalfScore, percent);
    EXPECT_DOUBLE_EQ(general().meanTime, 2);
    EXPECT_EQ(general().firstHalfTime, formats::notMeasuredReal);
}

TEST_F(Steering, TheDriftingRaftClimbsByItselfUntilItRunsAground) {
    // Steps of 0.05 seconds are too short: the raft goes 2 pixels every 0.1 seconds.
    test::Player& player = start("b0,60,0,0.05,-1", 1);
    const auto raftTop = [&] {
        const platform::Canvas screen = player.screen();
        for (int y = 300; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (screen.pixel({x, y}) == platform::colours::white) return y;
            }
        }
        return -1;
    };
    const int before = raftTop();
    player.wait(0.35);
    EXPECT_EQ(raftTop(), before - 6);

    ASSERT_TRUE(player.waitUntil([&] { return player.shows("You got"); }, 60));
    // The line across the field marks where it stopped.
    int stopped = -1;
    for (int y = 0; y < 480 && stopped < 0; ++y) {
        if (player.pixel({2, y}) == marks && player.pixel({300, y}) == marks) stopped = y;
    }
    ASSERT_GE(stopped, 0);
    player.press(space);
    ASSERT_TRUE(player.ended());
    const double percent = std::clamp((479.0 - stopped) / 479 * 100, 0.0, 100.0);
    EXPECT_DOUBLE_EQ(general().score, percent);
    EXPECT_EQ(general().listFlags.word(), 1);
    EXPECT_DOUBLE_EQ(general().real3, 0.1);
    EXPECT_EQ(general().count1, 60);
    EXPECT_EQ(resultLines().at(2), base::str(base::toInt(percent)) + ",");
}

/// Where the target's ring is centred now, from its outermost pixels.
std::optional<platform::PointF> targetCentre(const test::Player& player) {
    const platform::Canvas screen = player.screen();
    int left = 640, right = -1, top = 480, bottom = -1;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (screen.pixel({x, y}) != red) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    return platform::PointF{(left + right) / 2.0, (top + bottom) / 2.0};
}

TEST_F(Steering, TheTargetIsScoredByTheDistanceOfEachSampleFromWhereItWas) {
    installation.settings().feedbackFlags = {formats::Feedback::Praise};
    test::Player& player = start("b100000000010,10,3,0.05,0", 2);
    ASSERT_TRUE(player.shows("Show the path?")) << player.screenText();
    player.press('Y');
    std::vector<double> means;
    for (int task = 1; task <= 2; ++task) {
        if (task == 2) {
            ASSERT_TRUE(player.shows("Show the path?"));
            player.press('N');
        }
        player.takeSounds();
        ASSERT_TRUE(player.waitUntil([&] { return !player.takeSounds().empty(); }, 10)) << "no start signal";
        player.wait(0.6);
        // The pointer stays where the task put it, on the target's first centre.
        const Point pointer{320, 240};
        double sum = 0;
        for (int sample = 0; sample < 10; ++sample) {
            const auto before = targetCentre(player);
            ASSERT_TRUE(before);
            sum += std::abs(pointer.x - before->x) + std::abs(pointer.y - before->y);
            ASSERT_TRUE(player.waitUntil([&] { return targetCentre(player) != before; }, 1));
        }
        ASSERT_TRUE(player.waitFor("+ >>", 1));
        means.push_back(sum / 10);
        EXPECT_TRUE(player.shows("Distance ")) << player.screenText();
        player.press(space);
    }
    ASSERT_TRUE(player.ended());
    const formats::TaskLists written = lists();
    ASSERT_EQ(written.times.size(), 2u);
    // The centre is read from whole pixels.
    EXPECT_NEAR(written.times[0], means[0], 1);
    EXPECT_NEAR(written.times[1], means[1], 1);
    EXPECT_NEAR(general().score, (means[0] + means[1]) / 2, 1);
    EXPECT_FLOAT_EQ(general().firstHalfScore, written.times[0]);
    EXPECT_FLOAT_EQ(general().secondHalfScore, written.times[1]);
    EXPECT_TRUE(resultLines().at(2).ends_with(",1,0,")) << resultLines().at(2);
    EXPECT_EQ(general().helpCount, 1);
    EXPECT_EQ(general().stateWord1.word(), 257);
    EXPECT_EQ(general().stateWord2.word(), 257);
    EXPECT_EQ(general().listFlags.word(), 10);
    EXPECT_EQ(general().definitionRecord, 26);
    EXPECT_DOUBLE_EQ(general().secondHalfTime, 3);
    EXPECT_DOUBLE_EQ(general().real3, 0.05);
    EXPECT_EQ(general().feedbackWord, 4 + 8);
}

TEST_F(Steering, ThePracticeLowersTheLevelButTheRunStartsAgainAtLevelThree) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    test::Player& player = start("b10000000100001,0,0,0,-1", 1, 1);
    player.press('Y');
    ASSERT_TRUE(player.waitUntil([&] { return player.shows("P1/1"); }, 10)) << player.screenText();
    // Off to the side at once: well below 70 per cent.
    player.moveMouse({2, 470});
    ASSERT_TRUE(player.shows("You got"));
    player.takeSounds();
    player.press(space);
    EXPECT_THAT(player.takeSounds(), ElementsAre("bang1.wav"));
    ASSERT_TRUE(player.shows("The practice is over")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.shows("1/1"));
    player.moveMouse({2, 470});
    player.press(space);
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(general().level, 2);
    EXPECT_EQ(general().count1, 38 - 2 * 3) << "the run's task is made at level 3";
    EXPECT_TRUE(resultLines().at(2).ends_with(",2")) << resultLines().at(2);
    EXPECT_EQ(general().stateWord1.word(), 256 + 16 + 8);
    EXPECT_EQ(general().stateWord2.word(), 256 + 16 + 8);
}

TEST_F(Steering, ACancelDuringThePracticeReportsNoTaskDone) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    test::Player& player = start("b1000100001,12,0,0,-1", 3, 2);
    player.press('Y');
    ASSERT_TRUE(player.waitUntil([&] { return player.shows("P1/2"); }, 10));
    player.moveMouse({2, 470});
    player.press(space);
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd());
    ASSERT_TRUE(installation.result().cancel);
    EXPECT_EQ(installation.result().cancel->tasksDone, 0);
}

TEST_F(Steering, ATargetTaskWithoutSamplesIsAFaultOfTheFile) {
    test::Player& player = start("b10,0,3,0.05,0", 2);
    EXPECT_THAT(player.messageBox().value_or(""), testing::HasSubstr("at least one sample"));
    player.press(enter);
    EXPECT_TRUE(player.waitForEnd() && installation.result().cancel);
}

TEST(Course, TheLevelRisesAbove98PerCentAndFallsBelow70WithinOneToNine) {
    const std::tuple<int, double, int> cases[] = {{3, 99, 4},   {3, 98, 3},  {3, 70, 3},
                                                  {3, 69.9, 2}, {9, 100, 9}, {1, 0, 1}};
    for (const auto& [level, percent, next] : cases) EXPECT_EQ(nextLevel(level, percent), next) << percent;
}

TEST(Target, BouncesOffTheBoundsAndKeepsWholeDegrees) {
    const TargetMotion motion{.startAngle = 0, .bend = 0.4, .bounceX = 12, .bounceY = 7, .swing = 3, .wobble = 1};
    Target target = Target::atStart(motion);
    for (int step = 0; step < 5000; ++step) {
        target.step(motion);
        ASSERT_GE(target.x, targetRadius);
        ASSERT_LE(target.x, maxX - 2 * targetRadius - 2);
        ASSERT_GE(target.y, clearCornerBottom);
        ASSERT_EQ(target.angle, std::round(target.angle));
    }
}

}  // namespace
}  // namespace steer
