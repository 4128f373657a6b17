#include <gmock/gmock.h>

#include <functional>

#include "exercises/6starfall/rules.h"

namespace starfall {
namespace {

TEST(Rules, TheApronCatchesRightOfTheFigureOnly) {
    base::Random random(3);
    Rules rules({.apronWidth = 2}, 0.1, random, 40);
    EXPECT_EQ(timerMilliseconds(0.1), 110);
    EXPECT_EQ(timerMilliseconds(0.064), 86);
    EXPECT_EQ(timerMilliseconds(0.0001), 1) << "a step that rounds to nothing still ticks";
    EXPECT_EQ(timerMilliseconds(65), 71500);
    EXPECT_FALSE(rules.moveTo(40));
    EXPECT_TRUE(rules.moveTo(100));
    EXPECT_EQ(rules.catcherColumn(), 72);
    EXPECT_TRUE(rules.moveTo(-5));
    EXPECT_EQ(rules.catcherColumn(), 1);
}

/// Lets stars land until `count` have, with the figure where `catches` wants it for each.
void land(Rules& rules, int count, const std::function<bool(int)>& catches) {
    while (rules.fallen() < count) {
        const StarStep step = rules.starA().row > rules.starB().row ? rules.fallA() : rules.fallB();
        (void)step;
        const Cell next = rules.starA().row > rules.starB().row ? rules.starA() : rules.starB();
        rules.moveTo(catches(rules.fallen()) ? next.column - 1 : next.column);
    }
}

TEST(Rules, RunsTooShortForAHalfOrForAnyStarMeasureNoMeanOfIt) {
    base::Random random(5);
    Rules none({}, 0.1, random, 0);
    EXPECT_TRUE(none.fallA().runOver) << "a run of no stars ends at its first step";
    EXPECT_FALSE(none.percentCaught());
    EXPECT_FALSE(none.firstHalfPercent());

    Rules one({}, 0.1, random, 1);
    one.moveTo(one.starB().column - 1);
    for (int step = 0; step < 10; ++step) one.fallB();
    ASSERT_EQ(one.fallen(), 1);
    EXPECT_EQ(one.caught(), 1);
    EXPECT_EQ(one.halfTasks(), 0);
    EXPECT_FALSE(one.firstHalfPercent());
    EXPECT_EQ(one.secondHalfPercent(), 100);
    EXPECT_EQ(one.blocks(), 1);
}

TEST(Rules, AdaptiveBlocksStepTheLevelAndSwitchTheApron) {
    base::Random random(9);
    Rules rules({.adaptive = true}, 1, random, 6);
    EXPECT_EQ(rules.level(), 3);
    EXPECT_EQ(rules.apronWidth(), 3);
    EXPECT_DOUBLE_EQ(rules.currentStep(), 0.238);
    // Two catches take the level to 5, where the apron narrows to two cells; a miss takes it back to 4.
    land(rules, 2, [](int) { return true; });
    EXPECT_EQ(rules.level(), 5);
    EXPECT_EQ(rules.apronWidth(), 2);
    EXPECT_DOUBLE_EQ(rules.currentStep(), 5 * 0.034);
    land(rules, 3, [](int) { return false; });
    EXPECT_EQ(rules.level(), 4);
    EXPECT_EQ(rules.apronWidth(), 3);
    EXPECT_DOUBLE_EQ(stepOfLevel(9), 0.064);
    EXPECT_EQ(timerMilliseconds(stepOfLevel(1)), 337);
}

}  // namespace
}  // namespace starfall
