#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "runtime/run/level_window.h"

namespace runtime {
namespace {

std::vector<int> levelsAfter(LevelWindow& window, std::string_view answers) {
    std::vector<int> levels;
    for (const char answer : answers) {
        window.note(answer == '1');
        levels.push_back(window.level());
    }
    return levels;
}

TEST(LevelWindow, AFullWindowMovesTheLevelAndARiseStartsTheWindowAgainAsWrong) {
    struct Case {
        std::string_view start;
        std::string_view answers;
        std::vector<int> levels;
    };
    const Case cases[] = {
        // Two answers: one right answer after a right one rises; a wrong one just after a rise falls again.
        {"01", "1", {4}},
        {"01", "10", {4, 3}},
        {"01", "0000", {3, 2, 1, 1}},
        {"11", "1", {4}},
        {"00", "1101", {3, 4, 3, 3}},
        // Three answers: a run of three moves it, and a rise needs three right ones again.
        {"111", "1", {4}},
        {"111", "10111", {4, 3, 3, 3, 4}},
        {"111", "0001", {3, 3, 2, 2}},
    };
    for (const Case& c : cases) {
        LevelWindow window(c.start);
        EXPECT_EQ(levelsAfter(window, c.answers), c.levels) << c.start << " then " << c.answers;
    }
}

TEST(LevelWindow, StaysWithinItsLevelsAndRisesOnlyWhereAllowed) {
    LevelWindow window("00", 3, 5);
    levelsAfter(window, "1111111111");
    EXPECT_EQ(window.level(), 5);
    levelsAfter(window, "0000000000");
    EXPECT_EQ(window.level(), 1);

    LevelWindow held("01");
    held.note(true, false);
    EXPECT_EQ(held.level(), 3) << "a window of right answers that may not rise";
    held.note(true);
    EXPECT_EQ(held.level(), 4) << "the window is kept, so the next right answer rises";
}

TEST(LevelWindow, APushedAnswerFillsTheWindowWithoutMovingTheLevel) {
    LevelWindow window("111");
    window.push(false);
    window.push(false);
    EXPECT_EQ(window.level(), 3);
    window.note(false);
    EXPECT_EQ(window.level(), 2);
    window.restart("01", 6);
    EXPECT_EQ(window.level(), 6);
    window.note(true);
    EXPECT_EQ(window.level(), 7);
}

}  // namespace
}  // namespace runtime
