#include <gmock/gmock.h>

#include "fonts/line_font.h"
#include "testing/exercise_test.h"

namespace seek {
namespace {

namespace key = platform::key;
using platform::Colour;
using testing::DoubleNear;
using testing::ElementsAre;

constexpr Colour cream{250, 244, 226};
constexpr Colour charcoal{58, 63, 68};

/// Fields of 4 rows and 10 columns stand centred, at design x 288 and y 160.
class Count : public test::ExerciseTest {
protected:
    test::Player& start(int exercise, const std::string& alternative, int tasks) {
        installation.writeText(installation.languageFile("COUNT"),
                               "**\nchar\nHow many / are there?\nThe field again:\nIt was /\nYou were / off\n"
                               "Mean so far /\n\"16,0,1,40,24,27,23,2,4,24,0,0,0,0,0,0\"\n**\nThe instruction\n*\n" +
                                   alternative);
        launch({.file = "COUNT", .tasks = tasks, .exercise = exercise});
        player_->press(key::space);
        return *player_;
    }

    /// The crosses that the field shows.
    int crosses() const {
        platform::Canvas glyph(fonts::lineFontCell, platform::colours::black);
        fonts::DOSChr(glyph, {0, 0}, 'X', charcoal);
        const platform::Canvas screen = player_->screen();
        int found = 0;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 10; ++column) {
                const platform::Point corner{288 + 8 * column, 160 + 16 * row};
                bool same = true;
                for (int y = 0; y < 16 && same; ++y) {
                    for (int x = 0; x < 8 && same; ++x) {
                        const bool inked = glyph.pixel({x, y}) != platform::colours::black;
                        same = screen.pixel(corner + platform::Point{x, y}) == (inked ? charcoal : cream);
                    }
                }
                found += same;
            }
        }
        return found;
    }
};

TEST_F(Count, DeviationsAreListedWithTheirSignAndEachHalfIsTheMeanOfItsTasks) {
    installation.settings().feedbackFlags = {formats::Feedback::SuccessSound, formats::Feedback::Solution,
                                             formats::Feedback::Score};
    test::Player& player = start(15, "b0,4,10,0,0,0,3,0\nX\n2,.\n***\n", 3);
    ASSERT_TRUE(player.waitFor("How many X are there?"));
    int right = crosses();
    ASSERT_GT(right, 0);
    player.takeSounds();
    player.type(",");
    EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav"));
    player.type(std::to_string(right) + "\r");
    EXPECT_THAT(player.takeSounds(), ElementsAre("tusch.wav"));
    EXPECT_TRUE(player.shows("It was " + std::to_string(right) + ". You were 0 off")) << player.screenText();
    EXPECT_TRUE(player.shows("Mean so far 0"));
    player.press(key::space);

    const int second = crosses();
    player.type(std::to_string(second + 3));
    player.click("OK");
    EXPECT_TRUE(player.shows("Mean so far 2")) << player.screenText();  // 1.5 without decimals
    player.press(key::space);

    const int third = crosses();
    player.type("1o4\r");  // reads as 1
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd());

    const formats::GeneralResultRecord result = general();
    EXPECT_THAT(lists().values, ElementsAre(0, -3, third - 1));
    EXPECT_THAT(result.score, DoubleNear((3.0 + std::abs(third - 1)) / 3, 1e-9));
    EXPECT_EQ(result.firstHalfScore, 0);
    // The middle task is the second half's: tasks 2 and 3, over 2 tasks.
    EXPECT_THAT(result.secondHalfScore, DoubleNear((3.0 + std::abs(third - 1)) / 2, 1e-9));
    EXPECT_EQ(result[formats::value10], 40);
    EXPECT_EQ(result.definitionRecord, 21);
    EXPECT_EQ(result.resultState.word(), 1543);
    EXPECT_EQ(result.feedbackWord, (1 | 64) | 284);
    EXPECT_EQ(result.meanTime, formats::notMeasured);
}

TEST_F(Count, ASharePastAHundredIsRefusedAndTheFieldComesBackWithTheFeedback) {
    installation.settings().feedbackFlags = {formats::Feedback::Solution};
    test::Player& player = start(16, "b1,4,10,0,0,1.5,1,0\nX\n2,.\n***\n", 1);
    const double share = crosses() * 100.0 / 40;
    ASSERT_GT(share, 0);
    EXPECT_FALSE(player.shows("How many")) << "the question waits until the field has gone";
    player.wait(1.6);
    EXPECT_EQ(crosses(), 0);

    player.type("100,5\r");
    EXPECT_TRUE(player.shows("hm?"));
    player.type("7");
    player.wait(1.5);
    EXPECT_FALSE(player.shows("hm?"));
    player.type("12.345.");  // the third decimal and the second point are taken back
    player.press(key::enter);
    ASSERT_TRUE(player.shows("The field again:")) << player.screenText();
    EXPECT_NEAR(crosses() * 100.0 / 40, share, 1e-9);
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd());

    const formats::GeneralResultRecord result = general();
    EXPECT_THAT(result.score, DoubleNear(std::abs(share - 12.34), 1e-9));
    EXPECT_EQ(result.firstHalfScore, formats::notMeasured);
    // The only task is the second half, and its mean is its deviation.
    EXPECT_THAT(result.secondHalfScore, DoubleNear(std::abs(share - 12.34), 1e-9));
    EXPECT_EQ(result.firstHalfTime, 1.5);
}

}  // namespace
}  // namespace seek
