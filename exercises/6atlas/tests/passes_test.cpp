#include "exercises/6atlas/passes.h"

#include <gtest/gtest.h>

#include "exercises/6atlas/parameters.h"

namespace atlas {
namespace {

TEST(Passes, FirstPassGoesDownTheListThenDrawsButNeverTheLast) {
    const PassPlan plan = PassPlan::first(12, 10);
    base::Random random(7);
    for (int task = 1; task <= 10; ++task) EXPECT_EQ(plan.placeOf(task, random), task - 1);
    for (int draw = 0; draw < 500; ++draw) {
        const int place = plan.placeOf(11, random);
        EXPECT_GE(place, 0);
        EXPECT_LE(place, 8);
    }
    EXPECT_EQ(plan.label(3), "3/12");
}

TEST(Passes, RepeatPassAsksTheMissedInOrder) {
    MissedPlaces missed;
    for (int place : {7, 2, 5}) missed.add(place);
    const PassPlan plan = PassPlan::repeat(1, missed.places());
    base::Random random;
    EXPECT_EQ(plan.taskCount(), 3);
    EXPECT_EQ(plan.placeOf(1, random), 7);
    EXPECT_EQ(plan.placeOf(3, random), 5);
    EXPECT_EQ(plan.label(1), "R1:1/3");
    EXPECT_EQ(plan.label(3), "R1:3/3");
}

TEST(Passes, HelpSteps) {
    EXPECT_EQ(helpSteps(0b110011), (std::vector<int>{0, 1, 4, 5}));
    EXPECT_EQ(helpSteps(0b10110011), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(helpSteps(0b10100001), (std::vector<int>{0, 5}));  // bit 7 without the fourth text: the fifth stays
    for (int flags : {0b110011, 0b10110011, 0b111111, 0b10110000}) {
        EXPECT_EQ(static_cast<int>(helpSteps(flags).size()), helpStepCount(flags)) << flags;
    }
}

TEST(Passes, HelpOnlyWhileTheTaskWaits) {
    HelpState help{.stepCount = 2};
    EXPECT_TRUE(help.canShow(true, true));
    EXPECT_FALSE(help.canShow(true, false));  // after the click
    EXPECT_FALSE(help.canShow(false, true));
    help.used = 2;
    EXPECT_FALSE(help.canShow(true, true));
}

}  // namespace
}  // namespace atlas
