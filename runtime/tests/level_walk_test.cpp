#include <gmock/gmock.h>

#include "runtime/run/level_walk.h"

namespace runtime {
namespace {

TEST(LevelWalk, RisesAfterTwoRightAnswersAndFallsAfterAWrongOneThatFollows) {
    LevelWalk walk(1, 900);
    EXPECT_EQ(walk.level(), 3);
    EXPECT_EQ(walk.drawLow(), 3) << "a ninth of 1, three times, is less than 1";
    EXPECT_EQ(walk.drawHigh(), 900);
    std::vector<int> levels;
    for (const bool right : {true, false, false, false}) {
        walk.note(right);
        levels.push_back(walk.level());
    }
    EXPECT_THAT(levels, testing::ElementsAre(4, 3, 2, 1));
    // Up once (capped at 900), down three times by 300: the walked upper end is 0, the draw still has a range.
    EXPECT_EQ(walk.drawLow(), 1);
    EXPECT_EQ(walk.drawHigh(), 1);
}

TEST(LevelWalk, StaysWithinNineLevelsAndTheAlternativesRange) {
    LevelWalk walk(90, 900);
    for (int i = 0; i < 30; ++i) walk.note(true);
    EXPECT_EQ(walk.level(), 9);
    EXPECT_EQ(walk.drawHigh(), 900);
    EXPECT_LE(walk.drawLow(), walk.drawHigh());
    for (int i = 0; i < 30; ++i) walk.note(false);
    EXPECT_EQ(walk.level(), 1);
    EXPECT_GE(walk.drawLow(), 1);
    EXPECT_GE(walk.drawHigh(), walk.drawLow());
}

}  // namespace
}  // namespace runtime
