#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "exercises/6saucer/rules.h"

namespace saucer {
namespace {

TEST(Rules, ShortStepsWaitAsTheirPlatformDid) {
    EXPECT_DOUBLE_EQ(stepWait(0.04), 0.045);
    EXPECT_DOUBLE_EQ(stepWait(0.05), 0.045);
    EXPECT_DOUBLE_EQ(stepWait(0.055), 0.09);
    EXPECT_DOUBLE_EQ(stepWait(0.07), 0.07);
}

TEST(Rules, AHundredFlightsMakeThirtyThreeBlocksAndTheLastIsInNone) {
    base::Random random(1);
    const Parameters parameters{.longestWait = 1, .smallestStep = 2, .largestStep = 4, .size = 10};
    Rules rules(parameters, random, false, 100);
    int blocks = 0;
    for (int task = 1; task <= 100; ++task) {
        rules.nextTask();
        const int quadrant = rules.drawQuadrant(task);
        const Launch start = rules.launch(quadrant);
        const auto block = rules.score(task, quadrant, start, task % 3 == 0, 5, 1.0);
        if (block) {
            ++blocks;
            EXPECT_EQ(block->hits, 1);
            EXPECT_FLOAT_EQ(block->meanSeconds, 1);
        }
    }
    EXPECT_EQ(blocks, 33);
    EXPECT_EQ(rules.blocks(), 33);
    EXPECT_EQ(rules.figures().hits, 33);
    EXPECT_EQ(rules.figures().firstHalfMisses, 50 - 16);
}

TEST(Rules, WeightsSendTheLaterFlightsToTheirQuadrants) {
    base::Random random(2);
    const Parameters parameters{.weights = {0, 0, 0, 1}};
    Rules rules(parameters, random, false, 20);
    std::set<int> first;
    for (int task = 1; task <= 4; ++task) first.insert(rules.drawQuadrant(task));
    EXPECT_EQ(first.size(), 4u);
    for (int task = 5; task <= 20; ++task) EXPECT_EQ(rules.drawQuadrant(task), 3);
}

TEST(Rules, ConstantSpeedKeepsTheSumOfTheStepParts) {
    base::Random random(4);
    Parameters parameters{.smallestStep = 2, .largestStep = 7, .size = 10};
    parameters.options.set(Option::ConstantSpeedSum);
    Rules rules(parameters, random, false, 10);
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        rules.nextTask();
        const Launch start = rules.launch(quadrant);
        EXPECT_EQ(std::abs(start.dx) + std::abs(start.dy), 9);
        EXPECT_EQ(start.dx < 0, quadrant % 2 == 1);
        EXPECT_EQ(start.dy < 0, quadrant >= 2);
    }
}

TEST(Rules, QuickHitsRaiseTheLevelAndSlowOnesLowerIt) {
    base::Random random(3);
    const Parameters parameters{.longestWait = 2, .smallestStep = 1, .largestStep = 1, .size = 10};
    Rules rules(parameters, random, true, 10);
    EXPECT_EQ(rules.settings().size, 21);
    const Launch start{};
    rules.score(1, 0, start, true, 3, 1.1);
    EXPECT_EQ(rules.level(), 4);
    rules.score(2, 0, start, true, 3, 1.2);
    EXPECT_EQ(rules.level(), 4) << "exactly 1.2 seconds keeps the level";
    rules.score(3, 0, start, true, 3, 1.95);
    EXPECT_EQ(rules.level(), 3);
    const TaskSettings& task = rules.nextTask();
    EXPECT_DOUBLE_EQ(task.stepSeconds, 7 * 0.008);
    EXPECT_DOUBLE_EQ(task.waitSeconds, 7 * 2 / 9.0);
    EXPECT_EQ(task.size, 21);
}

TEST(Rules, RunsTooShortForAHalfMeasureNoMeanOfIt) {
    base::Random random(6);
    const Parameters parameters{.size = 10};
    Rules none(parameters, random, false, 0);
    EXPECT_FALSE(none.figures().mean);
    EXPECT_FALSE(none.secondHalfMean());

    Rules one(parameters, random, false, 1);
    EXPECT_EQ(one.halfTasks(), 0);
    one.score(1, 2, {}, false, 4, 0.5);
    EXPECT_DOUBLE_EQ(one.figures().mean.value(), 0.5);
    EXPECT_FALSE(one.figures().firstHalfMean);
    EXPECT_DOUBLE_EQ(one.secondHalfMean().value(), 0.5) << "the one task is the second half";
    EXPECT_EQ(one.figures().quadrants.counts, (std::array{0, 0, 1, 0}));
}

}  // namespace
}  // namespace saucer
