#include <gmock/gmock.h>

#include "exercises/6grid/rules.h"
#include "testing/exercise_test.h"

namespace grid {
namespace {

using testing::ElementsAre;

/// Plays grids of X among O as a client would, by the characters on the screen.
class GridTest : public test::ExerciseTest {
protected:
    /// Texts 1 to 4 and 6, 16 to 19, the colour line; one alternative.
    test::Player& start(const std::string& alternative, int tasks, int practice = 0) {
        installation.writeText(installation.languageFile("SMALL"),
                               "Grid\n**\n\"right /\"\n\"wrong /\"\n\"missed /\"\n\"keys/ help\"\n-\n\"swap now\"\n"
                               "\"mark /!\"\n-\n-\n-\n-\n-\n-\n-\n-\n\"found /\"\n\"bad /\"\n\"lost /\"\n\"help 2\"\n"
                               "\"63,24,0,40,14,27,28,41,36,57,0,0,0,0,0,0\"\n**\nThe instruction\n*\n" +
                                   alternative + "\n***\n");
        installation.settings().feedbackFlags = {formats::Feedback::SuccessSound, formats::Feedback::Praise};
        launch({.file = "SMALL", .tasks = tasks, .option = practice, .exercise = 54});
        if (practice == 0) player_->press(space);
        return *player_;
    }

    /// The centres of the cells that show `character`, top to bottom and left to right.
    std::vector<platform::Point> cellsWith(const std::string& character) const {
        std::vector<platform::Point> found;
        for (const test::ScreenText& text : player_->texts()) {
            if (text.text == character && !text.ofControl) found.push_back(text.bounds.centre());
        }
        std::ranges::sort(found, [](platform::Point a, platform::Point b) {
            return std::pair(a.y / 10, a.x) < std::pair(b.y / 10, b.x);
        });
        return found;
    }

    void writePerson() { installation.writeText("ii/P.DAT", "Miller, Ann\n54,2,0,0,0,0,0,0,0\n\"\"\n\"am54\"\n"); }
};

TEST_F(GridTest, MouseMarksAreJudgedByCellAndTheBlockIsScoredPerTarget) {
    // Two rows of three with exactly three X, and one second of penalty for each error.
    test::Player& player = start("b1000000,2,3,0.5,0.5,1,0,7,0,X,O", 2);
    ASSERT_TRUE(player.shows("mark X!"));
    std::vector<platform::Point> xs = cellsWith("X");
    ASSERT_EQ(xs.size(), 3u);
    ASSERT_EQ(cellsWith("O").size(), 3u);
    player.wait(6);
    for (const platform::Point at : xs) player.click(at);
    player.click(cellsWith("O").front());
    player.click("OK");
    EXPECT_TRUE(player.shows("right 3"));
    EXPECT_TRUE(player.shows("wrong 1"));
    EXPECT_TRUE(player.shows("missed 0"));
    EXPECT_THAT(player.takeSounds(), testing::IsEmpty());
    player.press(space);

    xs = cellsWith("X");
    ASSERT_EQ(xs.size(), 3u);
    player.wait(4);
    player.click(xs[0]);
    player.click(xs[1]);
    player.click(xs[1]);  // a second click takes the mark back
    player.press(enter);
    EXPECT_TRUE(player.shows("right 1"));
    EXPECT_TRUE(player.shows("missed 2"));
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());

    const formats::GeneralResultRecord result = general();
    const std::vector<double> times = lists().times;
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 6, 0.5);
    EXPECT_NEAR(times[1], 4, 0.5);
    EXPECT_THAT(lists().values, ElementsAre(2, -1));
    // Six targets in all, three errors; the first half is task 1.
    EXPECT_NEAR(result.score, (times[0] + times[1] + 3) / 6, 1e-4);
    EXPECT_NEAR(result.firstHalfScore, (times[0] + 1) / 3, 1e-4);
    EXPECT_NEAR(result.secondHalfScore, (times[1] + 2) / 3, 1e-4);
    EXPECT_NEAR(result.meanTime, (times[0] + times[1]) / 6, 1e-4);
    EXPECT_NEAR(result.timePerRight, (times[0] + times[1]) / 4, 1e-4);
    EXPECT_EQ(result.rightCount, 4);
    EXPECT_EQ(result.wrongCount, 3);
    EXPECT_EQ(result.firstHalfWrongCount, 1);
    EXPECT_EQ(result.count1, 12);
    EXPECT_EQ(result.count2, 6);
    EXPECT_EQ(result.count3, 3);
    EXPECT_EQ(result.count4, 3);
    EXPECT_NEAR(result.firstHalfTime, times[0], 1e-4);
    EXPECT_NEAR(result.secondHalfTime, times[1], 1e-4);
    EXPECT_EQ(result.taskNo, 3);
    EXPECT_EQ(result.definitionRecord, 16);
    EXPECT_EQ(result.modeWord, 64);
    EXPECT_FALSE(installation.has("results/vv/am54/LATERAL.DAT"));
}

}  // namespace
}  // namespace grid
