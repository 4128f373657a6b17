#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "testing/exercise_test.h"

namespace hue {
namespace {

namespace key = platform::key;
using platform::Colour;
using testing::HasSubstr;

/// Patches of 50 x 22 from (2, 2) on; the column of four rows ends at (614, 460) with rows 32 apart.
class GridSearch : public test::ExerciseTest {
protected:
    test::Player& start(const std::string& flagsAndGrid, const std::string& items, int tasks, int practice) {
        installation.writeText(installation.languageFile("HUE"),
                               "Colours\n**\nchar\n**\nThe instruction\n*\n" + flagsAndGrid + "\n" + items + "***\n");
        launch({.file = "HUE", .tasks = tasks, .option = practice});
        return *player_;
    }

    platform::Point rowCentre(int row) const { return {589, 337 + 11 + 32 * row}; }

    /// The row of the list whose colour no cell of the 2 x 3 grid shows.
    int missingRow() const {
        std::vector<Colour> shown;
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column)
                shown.push_back(player_->pixel({27 + 50 * column, 13 + 22 * row}));
        }
        for (int row = 0; row < 4; ++row) {
            if (std::ranges::find(shown, player_->pixel(rowCentre(row))) == shown.end()) return row;
        }
        return -1;
    }

    void answer(bool right, double seconds) {
        ASSERT_TRUE(player_->waitFor("OK")) << player_->screenText();
        const int missing = missingRow();
        ASSERT_GE(missing, 0);
        player_->wait(seconds);
        player_->doubleClick(rowCentre(right ? missing : (missing + 1) % 4));
        player_->press(key::space);
    }
};

TEST_F(GridSearch, APracticeOfMissingPatchesIsFollowedByTheScoredRun) {
    test::Player& player = start("b101,0,63,8,4\n0,2,3,30,0,\"\"", "-,4,0\n-,40,0\n-,41,0\n-,36,0\n", 3, 2);
    player.press('Y');
    answer(true, 1);
    answer(false, 1);
    ASSERT_TRUE(player.waitFor("The practice is over")) << player.screenText();
    player.press(key::space);
    answer(true, 2);
    answer(false, 3);
    answer(true, 4);
    ASSERT_TRUE(player.waitForEnd());
    const formats::GeneralResultRecord general = this->general();
    // Three tasks: the first half is task 1, 50 + 20; the second, tasks 2 and 3, 50 + 20.
    EXPECT_EQ(general.firstHalfScore, 70);
    EXPECT_EQ(general.secondHalfScore, 70);
    EXPECT_EQ(general.score, 140);
    EXPECT_EQ(general.rightCount, 2);
    EXPECT_EQ(general.wrongCount, 1);
    // Each half's mean time is over the tasks it holds.
    EXPECT_NEAR(general.firstHalfTime, 2.0 / 1, 1e-6);
    EXPECT_NEAR(general.secondHalfTime, 7.0 / 2, 1e-6);
    EXPECT_EQ(general.variantLetter, "B");
    EXPECT_FLOAT_EQ(general.real4, 0.25);
    EXPECT_TRUE(general.stateWord2.has(formats::RunState::Practice));
    EXPECT_THAT(lists().values, testing::ElementsAre(1, 0, 1));
}

TEST_F(GridSearch, AClickOnTheOddWordAnswersUntilTheMissesRunOut) {
    // One row of two cells, so that the odd word is the first or the second.
    test::Player& player = start("b1000000010,0,63,8,4\n0,1,2,30,1,\"\"", "\"red \",4,0\n\"blue \",40,0\n", 2, 0);
    player.press(key::space);
    const auto oddWord = [&]() -> std::optional<test::ScreenText> {
        for (const test::ScreenText& text : player.texts()) {
            const bool red = text.text == "red ", blue = text.text == "blue ";
            if (text.bounds.y < 100 &&
                ((red && text.colour != Colour{190, 0, 0}) || (blue && text.colour != Colour{30, 100, 220})))
                return text;
        }
        return std::nullopt;
    };
    ASSERT_TRUE(player.waitFor("OK")) << player.screenText() << player.messageBox().value_or("");
    auto odd = oddWord();
    ASSERT_TRUE(odd) << player.screenText();
    player.click(odd->bounds.centre());
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
    // The odd word blinks before the client can go on.
    player.press(key::space);
    EXPECT_FALSE(player.shows("OK"));
    player.wait(1.2);
    player.press(key::space);

    ASSERT_TRUE(player.waitFor("OK"));
    odd = oddWord();
    ASSERT_TRUE(odd);
    // A click in the grid beside the odd word uses up the one miss; then the odd word only counts as a miss too.
    const platform::Rect other = odd->bounds.x < 40 ? platform::Rect{odd->bounds.right() + 5, odd->bounds.y, 2, 2}
                                                    : platform::Rect{4, odd->bounds.y, 2, 2};
    player.click({other.x, other.y + 5});
    player.click(odd->bounds.centre());
    EXPECT_FALSE(player.shows("Right!")) << player.screenText();
    EXPECT_TRUE(player.shows("OK"));
}

TEST_F(GridSearch, ItemListsThatWouldDrawForEverAreReported) {
    for (const char* flagsAndItems :
         {"b101,0,63,8,4\n0,2,3,30,0,\"\"\n-,4,0\n", "b101,0,63,8,4\n0,1,2,30,0,\"\"\n-,4,0\n-,40,0\n-,41,0\n-,36,0\n",
          "b100,0,63,8,4\n0,2,3,30,0,\"\"\nAB,0,0\nAC,0,0\n", "b101,0,63,8,4\n0,2,3,0,0,\"\"\n-,4,0\n-,40,0\n"}) {
        SCOPED_TRACE(flagsAndItems);
        test::Player& player = start(flagsAndItems, "", 2, 0);
        EXPECT_THAT(player.messageBox().value_or(""), HasSubstr("Dozure")) << player.screenText();
        player.press(key::enter);
        EXPECT_TRUE(player.waitForEnd() && installation.result().cancel);
    }
}

}  // namespace
}  // namespace hue
