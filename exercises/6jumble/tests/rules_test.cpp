#include <gmock/gmock.h>

#include "exercises/6jumble/lines.h"
#include "exercises/6jumble/rotated_text.h"
#include "exercises/6jumble/single.h"
#include "formats/text_file.h"

namespace jumble {
namespace {

using testing::ElementsAre;

/// Clicks the lines into the column in the given order of segments.
void collect(lines::Task& task, const std::vector<int>& segments) {
    for (const int segment : segments) {
        for (int k = 0; k < task.count(); ++k) {
            if (task.onScreen(k) == segment) {
                ASSERT_TRUE(task.click(k));
                break;
            }
        }
    }
}

TEST(TextLines, RowsOfTheColumnMoveToTheTopOrFromTheTopToTheBottom) {
    base::Random random(7);
    lines::Task task({"A", "B", "C"}, random);
    collect(task, {2, 0, 1});
    EXPECT_EQ(task.phase(), lines::Phase::Arranging);
    ASSERT_THAT(task.column(), ElementsAre(2, 0, 1));
    task.click(0);  // [C, A, B]: the top row goes to the bottom
    EXPECT_THAT(task.column(), ElementsAre(0, 1, 2));
    task.click(2);
    task.click(1);  // other rows go to the top: [C, A, B], then [A, C, B]
    ASSERT_THAT(task.column(), ElementsAre(0, 2, 1));
    task.click(2);  // [A, C, B]: row 3 to the top gives [B, A, C]
    EXPECT_THAT(task.column(), ElementsAre(1, 0, 2));
    EXPECT_FALSE(task.judge(true));
    EXPECT_EQ(task.phase(), lines::Phase::SolutionDue);
    EXPECT_EQ(task.clicks(), 7);
    EXPECT_EQ(task.surplusClicks(), 4);
}

TEST(TextLines, TheSwitchAppendsTheLinesNotClickedInTheirScreenOrder) {
    base::Random random(3);
    lines::Task task({"A", "B", "C", "D"}, random);
    collect(task, {3});
    std::vector<int> expected{3};
    for (int k = 0; k < 4; ++k)
        if (task.onScreen(k) >= 0) expected.push_back(task.onScreen(k));
    task.finishCollecting();
    EXPECT_EQ(task.column(), expected);
    EXPECT_EQ(task.surplusClicks(), 0);
    EXPECT_FALSE(task.click(-1));
}

TEST(TextLines, HighLinesTiltDownLowOnesUpAndSevenLinesStandCloser) {
    for (int seed = 0; seed < 50; ++seed) {
        base::Random random(seed);
        lines::Task task(std::vector<std::string>(7, "x"), random);
        EXPECT_EQ(task.gap(), 479 / 7 - 4);
        for (int k = 0; k < task.count(); ++k) {
            const lines::Placement& place = task.placement(k);
            if (place.y < 180) {
                EXPECT_TRUE(place.angle <= -10 && place.angle > -30 && place.curve <= 0 && place.curve > -4);
            } else if (place.y > 300) {
                EXPECT_TRUE(place.angle >= 15 && place.angle < 35 && place.curve >= 1 && place.curve < 5);
            } else {
                EXPECT_EQ(place.angle, 0);
                EXPECT_EQ(place.curve, 0);
            }
        }
    }
    base::Random random(1);
    EXPECT_EQ(lines::Task(std::vector<std::string>(6, "x"), random).gap(), 70);
    EXPECT_EQ(wholeDegrees(-30), 330);
    EXPECT_EQ(wholeDegrees(725), 5);
}

Parameters singleParameters(const std::string& literal) {
    Parameters parameters{.options = base::Flags<Option>(formats::fntonum(literal)), .keys = "RLSCTW"};
    parameters.letterRange = 5;
    return parameters;
}

TEST(SingleLetters, CommandsStopAPropertyAndStepIt) {
    const Parameters parameters = singleParameters("b1111");
    base::Random random(5);
    single::Characters letters(parameters, random);
    letters.newTask();
    EXPECT_EQ(letters.state(0), 0b1111);
    const single::Letter before = letters.letter(0);
    letters.command(0);  // rotation
    EXPECT_EQ(letters.letter(0).angle, (before.angle + 30) % 360);
    letters.command(2);  // size: one step, then from the largest back to 3
    for (int size = letters.letter(0).size; size <= letters.sizeMax(); ++size) letters.command(2);
    EXPECT_EQ(letters.letter(0).size, 3);
    letters.command(3);  // colour; without a trace command of its own, it also switches trace mode
    EXPECT_TRUE(letters.tracing(0));
    EXPECT_EQ(letters.state(0), 0b10010);
    // While any bit is set, the colour cycles on.
    letters.command(1);
    const int colour = letters.letter(0).colour;
    letters.step(false);
    EXPECT_EQ(letters.letter(0).colour, colour % 13 + 1);
}

TEST(SingleLetters, TheSwitchMakesTheOtherLetterLive) {
    const Parameters parameters = singleParameters("b101001");
    base::Random random(2);
    single::Characters letters(parameters, random);
    ASSERT_EQ(letters.types().size(), 3u);
    letters.newTask();
    EXPECT_TRUE(letters.live(0) && letters.live(1));
    letters.command(2);  // the switch leaves only the lower letter live, and its colour changes again
    EXPECT_FALSE(letters.live(0));
    EXPECT_TRUE(letters.live(1));
    EXPECT_EQ(letters.state(1) & single::Recolouring, single::Recolouring);
    letters.command(2);
    EXPECT_TRUE(letters.live(0));
    EXPECT_FALSE(letters.live(1));
}

}  // namespace
}  // namespace jumble
