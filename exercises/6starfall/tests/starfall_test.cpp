#include <gmock/gmock.h>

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

}  // namespace
}  // namespace starfall
