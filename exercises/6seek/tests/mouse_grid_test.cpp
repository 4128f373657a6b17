#include <gmock/gmock.h>

#include "testing/exercise_test.h"

namespace seek {
namespace {

namespace key = platform::key;
using testing::DoubleNear;
using testing::ElementsAre;

constexpr platform::Colour rightCell{190, 0, 0};

/// A grid of 3 x 2 cells of 133 x 150 pixels from (119, 20); the cells are named A1 to C2.
class MouseGrid : public test::ExerciseTest {
protected:
    test::Player& start(int tasks) {
        installation.writeText(installation.languageFile("GRID"),
                               "**\nchar\n\"16,0,24,40,2,4,4,37,0,0,0,0,0,0,0,0\"\n**\nThe instruction\n*\n"
                               "b10000000,2,3,2,5,0,0\nA\nB\nC\n1\n2\ntop\ntop\nbottom\nbottom\n***\n");
        launch({.file = "GRID", .tasks = tasks, .exercise = 42});
        player_->press(key::space);
        return *player_;
    }

    /// The named cell, as column and row from 1.
    std::pair<int, int> named() const {
        for (const char column : {'A', 'B', 'C'}) {
            for (const char row : {'1', '2'}) {
                if (player_->shows(std::string{column, row})) return {column - 'A' + 1, row - '0'};
            }
        }
        ADD_FAILURE() << player_->screenText();
        return {1, 1};
    }

    static platform::Point middleOf(int column, int row) { return {119 + 133 * column - 66, 20 + 150 * row - 75}; }
};

TEST_F(MouseGrid, ClicksOutsideAndOnLinesLetTheTaskGoOnAndEveryTaskHasItsTimeLimit) {
    installation.settings().feedbackFlags = {formats::Feedback::WarningSound, formats::Feedback::Solution};
    test::Player& player = start(3);
    player.click({200, 100});  // during the blank second
    player.wait(1);
    ASSERT_TRUE(player.shows("top")) << player.screenText();
    const auto [column1, row1] = named();
    player.takeSounds();
    player.click({50, 100});
    EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav"));
    player.click({119 + 133, 60});  // the line between A and B
    player.wait(1.5);
    EXPECT_FALSE(player.shows("+ >>"));
    player.click(middleOf(column1, row1));
    EXPECT_TRUE(player.shows("1.5")) << player.screenText();
    player.press(key::space);

    player.wait(1);
    const auto [column2, row2] = named();
    player.wait(0.5);
    const int wrongColumn = column2 % 3 + 1;
    player.click(middleOf(wrongColumn, row2));
    EXPECT_EQ(player.pixel(middleOf(column2, row2)), rightCell) << "the named cell is shown";
    player.press(key::space);

    player.wait(1);
    const auto [column3, row3] = named();
    player.wait(5);
    EXPECT_TRUE(player.shows("5")) << "the time ran out in a task started by the continue key";
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd());

    const formats::TaskLists lists = this->lists();
    EXPECT_THAT(lists.values, ElementsAre(1, 0, 0));
    EXPECT_THAT(lists.times, ElementsAre(1.5, 0.5, 5));
    EXPECT_THAT(lists.items, ElementsAre(100 * column1 + row1, 100 * column2 + row2, 100 * column3 + row3));
    const formats::GeneralResultRecord result = general();
    // 7 seconds and 2 errors of 2 seconds over 3 tasks; the first half is task 1, the second tasks 2 and 3.
    EXPECT_THAT(result.meanTime, DoubleNear(7.0 / 3, 1e-6));
    EXPECT_THAT(result.score, DoubleNear(11.0 / 3, 1e-6));
    EXPECT_THAT(result.firstHalfScore, DoubleNear(1.5, 1e-6));
    EXPECT_THAT(result.secondHalfScore, DoubleNear(9.5 / 2, 1e-6));
    EXPECT_EQ(result.wrongCount, 2);
    EXPECT_EQ(result.firstHalfWrongCount, 0);
    EXPECT_EQ(result[formats::value10], 6);
    EXPECT_EQ(result[formats::value15], 5);
    EXPECT_EQ(result.resultState.word(), 1831);
}

}  // namespace
}  // namespace seek
