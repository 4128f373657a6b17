#include <gmock/gmock.h>

#include "testing/exercise_test.h"

namespace seek {
namespace {

namespace key = platform::key;
using testing::ElementsAre;

constexpr platform::Colour cream{250, 244, 226};

/// The shipped letters H and I, of which one is shown and the other missing. H has three strokes and I one.
class PictureSearch : public test::ExerciseTest {
protected:
    test::Player& start(const std::string& options, int tasks) {
        installation.writeText(installation.languageFile("PICT"),
                               "**\nchar\nWhich is missing?\n\"100,100,300,100\"\n"
                               "\"16,0,1,40,4,2,5,6,43,45,46,28,42,8,10,24\"\n**\nThe instruction\n*\n" +
                                   options + ",1,2,0,SEEKLET.VEC,7,8,0,3,3,2,1,0,0\n***\n");
        launch({.file = "PICT", .tasks = tasks, .exercise = 14});
        player_->press(key::space);
        return *player_;
    }

    int inkOfFirstPlace() const {
        const platform::Canvas screen = player_->screen();
        int inked = 0;
        for (int y = 40; y < 160; ++y) {
            for (int x = 40; x < 160; ++x) inked += screen.pixel({x, y}) != cream;
        }
        return inked;
    }

    char missing() const {
        const int inked = inkOfFirstPlace();
        EXPECT_GT(inked, 0);
        return inked > 150 ? 'I' : 'H';
    }
};

TEST_F(PictureSearch, TheMissingPictureIsAnsweredByItsLetterAndARightAnswerWithoutPraiseShowsNoText) {
    installation.settings().feedbackFlags = {formats::Feedback::Solution};
    test::Player& player = start("b1", 3);
    ASSERT_TRUE(player.shows("Which is missing?")) << player.screenText();
    EXPECT_TRUE(player.shows("H") && player.shows("I")) << "a button for each letter";
    const char first = missing();
    player.wait(1);
    player.click(first == 'H' ? platform::Point{325, 425} : platform::Point{285, 425});
    EXPECT_TRUE(player.shows(std::string("Right answer: ") + first)) << player.screenText();
    player.press(key::space);

    player.wait(3);
    player.type(std::string(1, static_cast<char>(std::tolower(missing()))));
    EXPECT_FALSE(player.shows("Right answer")) << player.screenText();
    player.press(key::space);

    player.takeSounds();
    player.type("x");
    EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav"));
    player.wait(2);
    player.type(std::string(1, missing()));
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd());

    EXPECT_THAT(lists().values, ElementsAre(0, 1, 1));
    const formats::GeneralResultRecord result = general();
    // Task 1 alone is the first half: 50 - Int(1 / 2); tasks 2 and 3: 50 + 40 - Int(5 / 2).
    EXPECT_EQ(result.firstHalfScore, 50);
    EXPECT_EQ(result.secondHalfScore, 88);
    EXPECT_EQ(result.score, 138);
    EXPECT_EQ(result[formats::value11], 1);
    EXPECT_EQ(result.rightCount, 2);
    EXPECT_EQ(result.firstHalfWrongCount, 1);
}

TEST_F(PictureSearch, AdaptivePicturesDisappearAfterTheirTimeWhichShrinksAfterARightAnswer) {
    // Level 3: 6 steps of 1 second and 2 more; level 4: 7 seconds.
    test::Player& player = start("b10000000000001", 2);
    player.wait(7.9);
    player.type(std::string(1, missing()));  // still shown
    player.press(key::space);
    player.wait(7.1);
    const platform::Canvas screen = player.screen();
    bool blank = true;
    for (int y = 40; y < 160; ++y) {
        for (int x = 40; x < 360; ++x) blank &= screen.pixel({x, y}) == cream;
    }
    EXPECT_TRUE(blank) << "erased after 7 seconds";
    player.type("H");
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd());
    // A rise leaves the history at "000": a right answer then keeps the level, a wrong one lowers it.
    const bool right = lists().values[1] == 1;
    EXPECT_EQ(lists().levelText, std::optional<std::string>(right ? "44" : "43"));
    EXPECT_EQ(general().level, right ? 4 : 3);
}

}  // namespace
}  // namespace seek
