#include <gmock/gmock.h>

#include "exercises/6pinup/board.h"
#include "exercises/6pinup/score.h"
#include "exercises/6pinup/task_list.h"
#include "runtime/run/require.h"
#include "runtime/run/result_plan.h"

namespace pinup {
namespace {

using testing::ElementsAre;

TEST(TaskLines, GivePictureAndTagsAndRefuseWhatCannotBeShown) {
    const Task task = parseTask(" 2, 120, 45, Harbour ,80,-90,Old Town,", 2, 3);
    EXPECT_EQ(task.picture, 2);
    ASSERT_EQ(task.tags.size(), 2u);
    EXPECT_EQ(task.tags[0].length, 120);
    EXPECT_EQ(task.tags[0].direction, 45);
    EXPECT_EQ(task.tags[0].name, "Harbour");
    EXPECT_EQ(task.tags[1].direction, -90);
    EXPECT_EQ(task.tags[1].name, "Old Town");

    EXPECT_THROW(parseTask("2,120,45,Harbour,80,-90", 2, 3), std::runtime_error);
    EXPECT_THROW(parseTask("3,120,45,Harbour", 1, 3), std::runtime_error);
    EXPECT_THROW(parseTask("-1,120,45,Harbour", 1, 3), std::runtime_error);
    EXPECT_THROW(parseTask("0,1,2,a", 0, 3), std::runtime_error);
    EXPECT_THROW(parseTask("0,1,2,a", 9, 3), std::runtime_error);
}

TEST(TaskLines, LoseTheirFirstCharacterAndStopAtTheCount) {
    base::FieldReader list("2\r\n#0,1,2,a\r\nx1,3,4,b\r\n-2,5,6,c\r\n");
    EXPECT_THAT(readTaskLines(list), ElementsAre("0,1,2,a", "1,3,4,b"));
    base::FieldReader shortList("3\n#0,1,2,a\n");
    EXPECT_THROW(readTaskLines(shortList), std::runtime_error);
}

TEST(Variants, AreBlocksOfEqualLengthAndLeftOverLinesAreNeverUsed) {
    // 10 lines, 3 tasks: 3 variants of 3 lines, line 9 unused; 100 lines, 2 tasks: 26 variants of 3 lines.
    EXPECT_EQ(Variants(10, 3).firstLine(3), 6);
    EXPECT_EQ(Variants(100, 26).blockLength, 3);
    EXPECT_EQ(Variants(100, 26).firstLine(26), 75);
    EXPECT_EQ(Variants(5, 1).firstLine(1), 0);
}

TEST(HitTest, UsesAnOpenSquareAndTheLowerPointWins) {
    const std::vector<platform::Point> points{{100, 100}, {105, 100}, {300, 200}};
    EXPECT_EQ(hitPoint(points, {100, 100}, 8), 1);
    EXPECT_EQ(hitPoint(points, {108, 100}, 8), 2);  // outside the first square's edge, inside the second
    EXPECT_EQ(hitPoint(points, {103, 93}, 8), 1);
    EXPECT_EQ(hitPoint(points, {300, 208}, 8), 0);
    EXPECT_EQ(hitPoint(points, {307, 193}, 8), 3);
    EXPECT_EQ(hitPoint(points, {200, 150}, 8), 0);
}

TEST(Column, SlotsLie32ApartFromDesignHeight150) {
    // Unscaled: tag t's frame runs from 124 + 32 t to 148 + 32 t.
    EXPECT_EQ(columnSlot(149, 0, 10, 32), 0);
    EXPECT_EQ(columnSlot(150, 0, 10, 32), 1);
    EXPECT_EQ(columnSlot(181, 0, 10, 32), 1);
    EXPECT_EQ(columnSlot(182, 0, 10, 32), 2);
    EXPECT_EQ(columnSlot(20, 0, 10, 32), -4);
}

TEST(Board, TagsMoveBetweenColumnPointerAndPoints) {
    Board board(3);
    EXPECT_FALSE(board.drop(1));  // nothing held
    EXPECT_FALSE(board.pickUp(4));
    ASSERT_TRUE(board.pickUp(2));
    EXPECT_FALSE(board.pickUp(1));  // one at a time
    ASSERT_TRUE(board.drop(2));
    EXPECT_FALSE(board.pickUp(2));  // lies on a point
    ASSERT_TRUE(board.pickUp(1));
    EXPECT_FALSE(board.drop(2));  // taken; the tag stays held
    EXPECT_EQ(board.held(), 1);
    EXPECT_EQ(board.takeBack(2), std::nullopt);  // not while holding one
    EXPECT_EQ(board.cancel(), 1);
    EXPECT_EQ(board.rightCount(), 1);
    EXPECT_EQ(board.takeBack(2), 2);
    EXPECT_EQ(board.takeBack(2), std::nullopt);
    ASSERT_TRUE(board.pickUp(3));
    ASSERT_TRUE(board.drop(1));
    EXPECT_EQ(board.tagOn(1), 3);
    EXPECT_EQ(board.rightCount(), 0);
}

TEST(Score, CountsPerCentTimeAndDemonstrationMinutes) {
    EXPECT_EQ(demoMinutes(-99999), 0);
    EXPECT_EQ(demoMinutes(29), 0);
    EXPECT_EQ(demoMinutes(31), 1);
    EXPECT_EQ(demoMinutes(90), 2);
    EXPECT_EQ(demoMinutes(150), 2);

    // Three tasks of two tags, 4 seconds a point, 90 seconds of demonstration (2 minutes); the half is task 2.
    const double start = startPoints(90);
    runtime::Tally tally(3);
    tally.add(taskTotals(2, 2, 10));
    EXPECT_DOUBLE_EQ(pointsRule.score(tally.all(), 4, start), 100 + 20 - 2.5 - 2);
    tally.add(taskTotals(1, 2, 6));
    // After task 2: 150 % / 5 = 30, 16 s / 4 = 4, and the half keeps half the start.
    EXPECT_DOUBLE_EQ(pointsRule.score(tally.all(), 4, start), 124);
    tally.add(taskTotals(0, 2, 8));
    EXPECT_DOUBLE_EQ(pointsRule.score(tally.all(), 4, start), 100 + 30 - 6 - 2);
    ASSERT_TRUE(tally.halves());
    EXPECT_DOUBLE_EQ(pointsRule.halfScore(tally.halves()->first, 4, start), 124 - 50 + 1);
    EXPECT_EQ(tally.halves()->first.wrong, 1);
    EXPECT_EQ(tally.all().right, 3);
    EXPECT_EQ(tally.all().wrong, 3);
    EXPECT_DOUBLE_EQ(tally.all().points / tally.all().tasks, 50);
}

TEST(Feedback, OneLineOrTwoWithTheDemonstration) {
    EXPECT_THAT(feedbackLines("Right on average: /%", "Demonstration: / s", 66.666, 0),
                ElementsAre("Right on average: 66.67%"));
    EXPECT_THAT(feedbackLines("Right: /%", "", 0, -99999), ElementsAre("Right: 0%"));
    EXPECT_THAT(feedbackLines("Right: /%", "Demonstration: / s", 100, 31.256),
                ElementsAre("Right: 100%", "Demonstration: 31.26 s."));
}

}  // namespace
}  // namespace pinup
