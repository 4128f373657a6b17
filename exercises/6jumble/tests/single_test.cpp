#include <gmock/gmock.h>

#include "testing/exercise_test.h"

namespace jumble {
namespace {

using testing::ElementsAre;

constexpr platform::Point okButton{440, 460};
constexpr platform::Colour formColour{212, 208, 200};

const std::string texts =
    "**\nrotation\nletter\nsize\ncolour\ntrace\nsecond\nwindow\ncharacter\nKeys:\nUpper: \nLower: \n"
    "Match the letter\nthen press OK\n-\n-\n-\n-\nF1 helps\nMean / per cent\n-\n**\nThe instruction\n*\n";

class Single : public test::ExerciseTest {
protected:
    test::Player& start(const std::string& alternative, int tasks) {
        installation.writeText(installation.languageFile("SINGL"), texts + alternative);
        launch({.file = "SINGL", .tasks = tasks, .exercise = 27});
        if (!player_->messageBox()) player_->press(space);
        return *player_;
    }

    /// Whether the live letter on the right has the shape of the upright reference on the left.
    bool upright() const {
        const platform::Canvas screen = player_->screen();
        for (int y = 24; y < 386; ++y) {
            for (int x = 4; x < 316; ++x) {
                if ((screen.pixel({x, y}) != formColour) != (screen.pixel({x + 320, y}) != formColour)) return false;
            }
        }
        return true;
    }

    /// Whether some of the right half between the design rows `top` and `bottom` is not the form's own grey.
    bool rightShows(int top, int bottom) const {
        const platform::Canvas screen = player_->screen();
        for (int y = top; y < bottom; ++y) {
            for (int x = 324; x < 634; ++x) {
                if (screen.pixel({x, y}) != formColour) return true;
            }
        }
        return false;
    }

    /// Presses the rotation key until the live letter stands upright; returns the presses.
    int turnUpright() {
        int presses = 1;
        player_->press('R');
        while (!upright() && presses < 12) {
            player_->press('R');
            ++presses;
        }
        EXPECT_TRUE(upright());
        return presses;
    }
};

TEST_F(Single, TheRotationIsStoppedAndSteppedUntilTheLetterStandsUpright) {
    test::Player& player = start("b1,5,RLSCTW,0,65,65\n*\n", 2);
    ASSERT_TRUE(player.waitFor("Match the letter")) << player.screenText();
    player.wait(0.5);
    const int first = turnUpright();
    player.wait(2);
    player.click(okButton);
    EXPECT_TRUE(player.shows("100% OK")) << player.screenText();
    EXPECT_TRUE(player.shows("rotation+")) << player.screenText();
    player.press(space);

    player.wait(0.5);
    const int second = turnUpright() + 1;
    player.press('R');  // one step too far
    player.press('X');  // no command, but an action
    player.wait(4.5);
    player.click(okButton);
    EXPECT_TRUE(player.shows("0% OK")) << player.screenText();
    EXPECT_TRUE(player.shows("rotation-")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());

    const formats::GeneralResultRecord result = general();
    EXPECT_NEAR(result.firstHalfScore, 50 + 20 - 2.5 / 5, 1e-3);
    EXPECT_NEAR(result.secondHalfScore, 50 + 0 - 5.0 / 5, 1e-3);
    EXPECT_NEAR(result.score, result.firstHalfScore + result.secondHalfScore, 1e-9);
    EXPECT_EQ(result.rightCount, 50);
    EXPECT_EQ(result.firstHalfWrongCount, first + 1);
    EXPECT_EQ(result.wrongCount, first + 1 + second + 1 + 1);
    EXPECT_EQ(result.count1, 100);
    EXPECT_EQ(result.count2, 0);
    EXPECT_NEAR(result.meanTime, (2.5 + 5) / 2, 1e-3);
    EXPECT_EQ(result.variantLetter, "v");
    EXPECT_EQ(result.listFlags.word(), 11);
    EXPECT_EQ(result.helpCount, 0);
    EXPECT_THAT(lists().values, ElementsAre(100, 0));
    EXPECT_EQ(lists().helpText, "00");
    // Per cents and seconds as numbers with their blank; the help digits end the line.
    EXPECT_EQ(installation.readLines("ii/R.DAT").at(2), " 100, 0, 2.5, 5,00");
    EXPECT_THAT(installation.feedbackLines(), ElementsAre("Mean  50 per cent"));
}

TEST_F(Single, TheLiveLettersCanBeSeenFromTheTaskStartAtEveryTurn) {
    struct Case {
        std::string alternative;
        std::vector<std::pair<int, int>> rows;
    };
    const Case cases[] = {{"b1,5,RLSCTW,0,65,65\n*\n", {{24, 386}}},
                          {"b11,5,RLSCTW,0,65,70\n*\n", {{24, 386}}},
                          {"b11111,5,RLSCTW,0,65,90\n*\n", {{24, 386}}},
                          {"b100111,5,RLSCWT,0,65,70\n*\n", {{24, 202}, {208, 386}}}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.alternative);
        test::Player& player = start(one.alternative, 2);
        ASSERT_TRUE(player.shows("Match the letter")) << player.screenText();
        // No time has passed: the first change step is yet to come.
        for (const auto& [top, bottom] : one.rows) EXPECT_TRUE(rightShows(top, bottom)) << "before the first step";
        for (int turn = 1; turn <= 12; ++turn) {
            player.press('R');
            for (const auto& [top, bottom] : one.rows) EXPECT_TRUE(rightShows(top, bottom)) << "turn " << turn;
        }
        player.press(platform::key::enter);
        player.press(space);
        player.press(platform::key::enter);
        // The next task, answered at once, is judged with its live letters in sight.
        ASSERT_TRUE(player.shows("% OK")) << player.screenText();
        for (const auto& [top, bottom] : one.rows) EXPECT_TRUE(rightShows(top, bottom)) << "answered at once";
        player.press(space);
        ASSERT_TRUE(player.waitForEnd());
    }
}

TEST_F(Single, HelpRevealsTheShuffledKeysOneByOne) {
    test::Player& player = start("b1011,5,XYZ,0,65,70\n*\n", 1);
    ASSERT_TRUE(player.waitFor("Match the letter")) << player.screenText();
    // Three change types on the keys A, B and C in an order of chance; each F1 tells one more.
    player.press(platform::key::f1);
    const std::optional<test::ScreenText> one = player.find("Keys: A=");
    ASSERT_TRUE(one) << player.screenText();
    player.press(platform::key::f1);
    player.press(platform::key::f1);
    player.press(platform::key::f1);  // no fourth step
    const std::optional<test::ScreenText> all = player.find("Keys: A=");
    ASSERT_TRUE(all);
    for (const std::string name : {"rotation", "letter", "colour"})
        EXPECT_NE(all->text.find(name), std::string::npos) << all->text;
    EXPECT_NE(all->text.find("C="), std::string::npos) << all->text;
    player.click(okButton);
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_EQ(general().helpCount, 3);
    EXPECT_EQ(lists().helpText, "3");
    EXPECT_TRUE(general().stateWord2.has(formats::RunState::Help));
    EXPECT_NEAR(general().secondHalfScore, 50 + lists().values[0] * 0.2 - general().meanTime / 5 - 6, 0.2);
}

}  // namespace
}  // namespace jumble
