#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "exercises/6seek/picture_search.h"
#include "exercises/6seek/reaction.h"

namespace seek {
namespace {

/// How often each picture is drawn in a task.
std::map<int, int> countsOf(const PictureTask& task) {
    std::map<int, int> counts;
    for (const int picture : task.slots) ++counts[picture];
    return counts;
}

TEST(PictureTasks, EachModeDrawsTheTargetsAsOftenAsItAsks) {
    struct Case {
        std::initializer_list<PictureOption> options;
        int slots, firstCount, secondCount;
    };
    // Six pictures, 0 to 5.
    const Case cases[] = {
        {{PictureOption::PictureSearch}, 5, 0, 1},
        {{PictureOption::PictureSearch, PictureOption::Doubled}, 7, 2, 1},
        {{PictureOption::PictureSearch, PictureOption::Repeats}, 9, 2, 3},
        {{PictureOption::PictureSearch, PictureOption::AskSecond}, 9, 2, 3},
        {{PictureOption::PictureSearch, PictureOption::Doubled, PictureOption::Repeats}, 11, 2, 5},
    };
    base::Random random(3);
    for (const Case& each : cases) {
        const PictureParameters parameters{.options = each.options, .firstPicture = 4, .lastPicture = 9};
        ASSERT_EQ(parameters.slotCount(), each.slots);
        for (int round = 0; round < 200; ++round) {
            const PictureTask task = makePictureTask(parameters, random);
            ASSERT_EQ(static_cast<int>(task.slots.size()), each.slots);
            ASSERT_NE(task.firstTarget, task.secondTarget);
            std::map<int, int> counts = countsOf(task);
            EXPECT_EQ(counts[task.firstTarget], each.firstCount);
            EXPECT_EQ(counts[task.secondTarget], each.secondCount);
            for (int picture = 0; picture < 6; ++picture) {
                if (picture != task.firstTarget && picture != task.secondTarget) {
                    EXPECT_EQ(counts[picture], 1);
                }
            }
            EXPECT_EQ(task.answer(), parameters.has(PictureOption::AskSecond) ? task.secondTarget : task.firstTarget);
        }
    }
}

TEST(ReactionLevels, ARiseNeedsThreeHitsAfterTheFirstAndTheLevelStaysWithinItsRange) {
    ReactionLevel level;
    level.target(true);
    EXPECT_EQ(level.level(), 4) << "the start history counts as three hits";
    level.target(false);
    EXPECT_EQ(level.level(), 3) << "after a rise one miss lowers it";

    ReactionLevel misses;
    misses.target(false);
    EXPECT_EQ(misses.level(), 3);
    misses.target(false);
    misses.target(false);
    EXPECT_EQ(misses.level(), 2);
    for (int miss = 0; miss < 10; ++miss) misses.target(false);
    EXPECT_EQ(misses.level(), 1);

    ReactionLevel hits;
    for (int hit = 0; hit < 40; ++hit) hits.target(true);
    EXPECT_EQ(hits.level(), 9);
    // 3 at level 1 (the base once over), 1 at level 9.
    EXPECT_DOUBLE_EQ(ReactionLevel().extraSeconds(1), 0.75);
    EXPECT_DOUBLE_EQ(hits.extraSeconds(1), 0);
}

TEST(ReactionItems, NoItemFollowsItselfAndTheVariableTimeCanShrinkOverTheRun) {
    const ReactionParameters parameters{.baseSeconds = 1, .variableSeconds = -2, .items = {"X", "O", "H"}};
    EXPECT_FLOAT_EQ(static_cast<float>(parameters.targetChance()), 1.0f / 3);
    base::Random random(5);
    ItemStream stream(parameters, random);
    for (int item = stream.next(), count = 0; count < 1000; ++count) {
        const int next = stream.next();
        ASSERT_NE(next, item);
        item = next;
    }
    EXPECT_DOUBLE_EQ(stream.displaySeconds(0, nullptr), 3);
    EXPECT_DOUBLE_EQ(stream.displaySeconds(4, nullptr), 1.4);
    const ReactionParameters chances{.options = {ReactionOption::Chance025, ReactionOption::Chance1}};
    EXPECT_DOUBLE_EQ(chances.targetChance(), 0.125);
}

}  // namespace
}  // namespace seek
