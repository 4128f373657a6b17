#include <optional>

#include <gmock/gmock.h>

#include "platform/pointer.h"
#include "testing/exercise_test.h"

namespace starfall {
namespace {

using testing::ElementsAre;

constexpr platform::Colour starColour{190, 0, 0};

/// Moves the figure under the stars, or out of their way, by what the screen shows.
class StarfallTest : public test::ExerciseTest {
protected:
    /// Texts 0 to 4 and a colour line of white, black labels, red stars, a blue figure and a grey ground.
    test::Player& start(const std::string& alternative, int tasks, int practice = 0,
                        const test::PlayerSetup& setup = {}) {
        return startOn({.name = "STARZ",
                        .heading = "Stars",
                        .texts = {"Use the mouse", "caught \\ of /", "Fallen:", "Caught:", "Level",
                                  "63,0,4,1,56,0,0,0,0,0,0,0,0,0,0,0"},
                        .instruction = "Catch the stars.",
                        .alternative = alternative},
                       {.tasks = tasks, .option = practice, .exercise = 38}, setup);
    }

    /// The grid cells of the stars on the screen, of a 640 x 480 screen, lowest first.
    std::vector<std::pair<int, int>> stars() const {
        const platform::Canvas screen = player_->screen();
        std::vector<std::pair<int, int>> found;
        for (int row = 1; row <= 27; ++row) {
            for (int x = 0; x < 640; ++x) {
                // The middle line of a star lies 7 pixels down its cell.
                if (screen.pixel({double(x), double(row * 16 - 9)}) == starColour) {
                    found.emplace_back(row, x / 8 + 1);
                    break;
                }
            }
        }
        std::ranges::reverse(found);
        return found;
    }

    int fallen() const {
        const auto label = player_->find("Fallen:");
        return label ? std::stoi(label->text.substr(label->text.find(':') + 1)) : 0;
    }

    /// Plays until the run ends or its counters go, catching the stars that `catchIt` names by their number from 0
    /// and keeping the apron away from the others. The figure follows the mouse by its column.
    void play(const std::function<bool(int)>& catchIt) {
        for (double played = 0; !player_->ended() && player_->find("Fallen:") && played < 120; played += 0.05) {
            const auto lowest = stars();
            if (!lowest.empty()) {
                const int column = lowest.front().second;
                // Under the apron, or on the figure's own column, which catches nothing.
                const int figure = catchIt(fallen()) ? column - 1 : column;
                player_->moveMouse({figure * 8 + 4, 300});
            }
            player_->wait(0.05);
        }
    }
};

TEST_F(StarfallTest, CaughtStarsMakeThePerCentOfTheRunAndOfItsHalves) {
    // Counters, an apron of one cell, a row every 0.1 seconds.
    test::Player& player = start("b1,0.1,0", 4);
    ASSERT_TRUE(player.shows("Fallen: 0"));
    ASSERT_TRUE(player.shows("Caught: 0"));
    play([](int star) { return star < 2; });
    ASSERT_TRUE(player.waitForEnd());

    const formats::GeneralResultRecord result = general();
    EXPECT_FLOAT_EQ(result.score, 50);
    EXPECT_FLOAT_EQ(result.firstHalfScore, 100);
    EXPECT_FLOAT_EQ(result.secondHalfScore, 0);
    EXPECT_EQ(result.meanTime, -999);
    EXPECT_EQ(result.rightCount, 2);
    EXPECT_EQ(result.wrongCount, 2);
    EXPECT_EQ(result.firstHalfWrongCount, 0);
    EXPECT_DOUBLE_EQ(result.firstHalfTime, 0.1);
    EXPECT_EQ(result.taskNo, 5);
    EXPECT_EQ(result.listFlags.word(), 1);
    EXPECT_EQ(result.variantLetter, "M");
    EXPECT_EQ(result.resultState.word(), 3591);
    EXPECT_EQ(result.stateWord1.word(), 128);
    EXPECT_EQ(result.stateWord2.word(), 0);
    EXPECT_EQ(result.feedbackWord, (installation.settings().feedbackFlags.word() & 1536) + 65);
    EXPECT_EQ(result.definitionRecord, 6);
    EXPECT_EQ(result.level, -999);
    EXPECT_THAT(lists().values, ElementsAre(100, 100, 0, 0));
    EXPECT_THAT(installation.feedbackLines(), ElementsAre("caught 2 of 4"));
}

TEST_F(StarfallTest, ThePerCentsAreWrittenAsTheSinglesTheyAre) {
    // One of three stars: 100 / 3 per cent, in the seven digits of a single; the halves are stars 1 and 2, then 3.
    start("b1,0.1,0", 3);
    play([](int star) { return star == 0; });
    ASSERT_TRUE(player_->waitForEnd());
    EXPECT_THAT(installation.readLines("ii/R.DAT").at(0), testing::StartsWith("\"g\",33.33333,50,0,"));
}

TEST_F(StarfallTest, AStarStaysSolidOnALargerScreen) {
    // At twice the size each stroke of the star is two pixels thick, so that its rows do not fall apart into stripes.
    test::Player& player = start("b0,0.2,0", 2, 0, {.screen = {1280, 960}});
    player.wait(1);
    const platform::Canvas screen = player.screen();
    std::optional<platform::PointF> top;
    for (int y = 0; y < 860 && !top; ++y)
        for (int x = 0; x < 1280 && !top; ++x)
            if (screen.pixel({double(x), double(y)}) == starColour) top = platform::PointF{double(x), double(y)};
    ASSERT_TRUE(top) << "no star on the screen";
    EXPECT_EQ(screen.pixel({top->x, top->y + 1}), starColour);
}

TEST_F(StarfallTest, TheArrowKeysMoveTheFigureWithinTheGrid) {
    installation.setMousePresent(false);
    test::Player& player = start("b0,0.2,0", 2);
    // The figure starts in column 40; the keys move it a column per press, as far as column 72.
    const auto figureAt = [&](int column) {
        return player.pixel({(column - 1) * 8 + 4, 24 * 16 - 8}) == platform::Colour{0, 60, 170};
    };
    ASSERT_TRUE(figureAt(40));
    player.press(platform::key::right);
    EXPECT_TRUE(figureAt(41));
    EXPECT_FALSE(figureAt(40));
    for (int press = 0; press < 40; ++press) player.press(platform::key::right);
    EXPECT_TRUE(figureAt(72));
    ASSERT_TRUE(player.waitForEnd(30));
    EXPECT_EQ(general().variantLetter, "T");
    EXPECT_EQ(general().stateWord1.word(), 0);
}

TEST_F(StarfallTest, APracticeFreesThePointerBeforeItsNoticeAndTheAdaptiveRunSlowsAfterMisses) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    // Adaptive with its level shown; two practice stars, then three.
    test::Player& player = start("b11000000000001,0.2,0", 3, 2);
    ASSERT_TRUE(player.waitFor("Yes"));
    player.press('Y');
    ASSERT_TRUE(player.waitFor("Practice", 10));
    play([](int) { return false; });
    ASSERT_TRUE(player.waitFor(installation.readLines("ll/USA/prb").at(4), 30));
    EXPECT_THAT(player.takeSounds(), testing::Contains("bang1.wav"));
    player.moveMouse({600, 400});
    EXPECT_EQ(platform::pointerPosition(), (platform::Point{600, 400})) << "the pointer is free again";
    player.press(space);
    ASSERT_TRUE(player.waitFor("Level 3", 10));
    play([](int) { return false; });
    ASSERT_TRUE(player.waitForEnd());

    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.rightCount, 0);
    EXPECT_EQ(result.level, 1);
    EXPECT_EQ(lists().levelText, "211");
    EXPECT_THAT(resultLines().at(2), testing::EndsWith(" 0, 0, 0,211"));
    EXPECT_DOUBLE_EQ(result.firstHalfTime, 0.306);
    EXPECT_EQ(result.listFlags.word(), 17);
    EXPECT_EQ(result.stateWord1.word(), 128 + 16 + 8);
    EXPECT_EQ(result.stateWord2.word(), 16 + 8);
    EXPECT_EQ(result.taskNo, 4);
}

}  // namespace
}  // namespace starfall
