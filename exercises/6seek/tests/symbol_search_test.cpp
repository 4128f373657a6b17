#include <gmock/gmock.h>

#include "exercises/6seek/score.h"
#include "fonts/line_font.h"
#include "testing/exercise_test.h"

namespace seek {
namespace {

namespace key = platform::key;
using platform::Colour;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Colour cream{250, 244, 226};
constexpr Colour charcoal{58, 63, 68};
constexpr Colour tomato{226, 56, 50};

/// Plays the symbol search as a client would, finding the target by its look on the screen.
class SymbolSearch : public test::ExerciseTest {
protected:
    test::Player& start(const std::string& alternative, int tasks, int practice = 0) {
        installation.writeText(installation.languageFile("SMALL"),
                               "**\nchar\nWhich digit?\nIn the lines?\n"
                               "\"16,0,1,40,24,27,24,2,4,0,0,0,0,0,0,0\"\n**\nThe instruction\n*\n" +
                                   alternative);
        launch({.file = "SMALL", .tasks = tasks, .option = practice, .exercise = 14});
        return *player_;
    }

    /// Where a digit of the line font stands in a grid of `rows` x `columns`, as its row and column.
    std::optional<std::pair<int, int>> findInGrid(char digit, int rows, int columns) const {
        platform::Canvas glyph(fonts::lineFontCell, platform::colours::black);
        fonts::DOSChr(glyph, {0, 0}, digit, charcoal);
        const platform::Canvas screen = player_->screen();
        const int top = std::max(1, (20 - rows) / 2);
        const int left = std::max(1, (80 - columns) / 2);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const platform::Point corner{8 * (left + column), 16 * (top + row + 1)};
                bool same = true;
                for (int y = 0; y < 16 && same; ++y) {
                    for (int x = 0; x < 8 && same; ++x) {
                        const bool inked = glyph.pixel({x, y}) != platform::colours::black;
                        same = screen.pixel(corner + platform::Point{x, y}) == (inked ? charcoal : cream);
                    }
                }
                if (same) return std::pair{row, column};
            }
        }
        return std::nullopt;
    }

    /// The target of a field of 4 rows and 10 columns whose answers are 1 and 2.
    char targetOfSmallGrid() const {
        for (const char digit : {'1', '2'}) {
            if (findInGrid(digit, 4, 10)) return digit;
        }
        ADD_FAILURE() << "no target in the field";
        return '1';
    }
};

TEST_F(SymbolSearch, KeysClicksAndButtonsAreScoredInHalves) {
    installation.settings().feedbackFlags = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound,
                                             formats::Feedback::Praise, formats::Feedback::Solution,
                                             formats::Feedback::AnswerTime};
    test::Player& player = start("b0,4,10,0,0,2,0,1,0\n12\n0,AB\n***\n", 4, 1);
    ASSERT_TRUE(player.shows("The instruction")) << player.screenText();
    EXPECT_TRUE(player.shows("seconds of answer time cost one point.")) << player.screenText();
    player.press('Y');
    ASSERT_TRUE(player.waitFor("Which digit?"));
    player.press(targetOfSmallGrid());
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("The practice is over")) << player.screenText();
    player.press(key::space);

    // 1: the key of the target.
    ASSERT_TRUE(player.waitFor("Which digit?"));
    char target = targetOfSmallGrid();
    player.takeSounds();
    player.type("x");  // no digit: only a warning
    EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav"));
    EXPECT_TRUE(player.shows("Which digit?"));
    player.wait(2);
    player.press(target);
    EXPECT_THAT(player.takeSounds(), ElementsAre("tusch.wav"));
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
    EXPECT_TRUE(player.shows("Time: 2 sec")) << player.screenText();
    player.press(key::space);

    // 2: a click on the target in the field, after a click beside it.
    target = targetOfSmallGrid();
    const auto [row, column] = findInGrid(target, 4, 10).value();
    const platform::Point cell{8 * (35 + column), 16 * (8 + row + 1)};
    player.wait(1);
    player.click(cell + platform::Point{-4, 8});
    EXPECT_FALSE(player.shows("Right!"));
    player.wait(2);
    player.click(cell + platform::Point{4, 8});
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
    player.press(key::space);

    // 3: the wrong digit; the target is then shown in the highlight colour.
    target = targetOfSmallGrid();
    player.wait(1.5);
    player.takeSounds();
    player.press(target == '1' ? '2' : '1');
    EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav"));
    EXPECT_TRUE(player.shows(std::string("Right answer: ") + target)) << player.screenText();
    const auto [wrongRow, wrongColumn] = findInGrid(target, 4, 10).value_or(std::pair{-1, -1});
    EXPECT_EQ(wrongRow, -1) << "the target is covered by its highlight";
    bool highlighted = false;
    for (int y = 144; y < 208; ++y) {
        for (int x = 280; x < 360; ++x) highlighted |= player.pixel({x, y}) == tomato;
    }
    EXPECT_TRUE(highlighted);
    player.press(key::space);

    // 4: the button of the target, which answers with its number.
    target = targetOfSmallGrid();
    player.wait(4);
    player.click({target == '1' ? 300 : 340, 425});
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
    player.press(key::space);

    ASSERT_TRUE(player.waitForEnd());
    // Halves of tasks 1-2 and 3-4, at 2 seconds a point: 50 + 40 - Int(5 / 2) and 50 + 20 - Int(5.5 / 2). The time
    // per right answer is that of all tasks, 10.5 seconds, over the 3 right answers.
    const std::string last(1, target);
    EXPECT_THAT(resultLines(), ElementsAre(R"("g",156,88,68,2.625,3.5,3,1,0,-999,40,40,-30000,-99999,0,-99999,)"
                                           R"(5,3,"A",1583,")" +
                                               last + R"(",16,16,55,0,1,-999,-30000,-99999)",
                                           R"("e",4)", " 1, 1, 0, 1, 2, 3, 1.5, 4,"));
}

TEST_F(SymbolSearch, ARunOfOneTaskHasOnlyASecondHalfAndGoesOnByItself) {
    test::Player& player = start("b10,2,12,40,300,2,1.5,2,0\n1\n0,abcdefgh\n***\n", 1);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("In the lines?"));
    player.wait(3);
    player.press('1');
    EXPECT_FALSE(player.ended());
    player.wait(1.6);
    ASSERT_TRUE(player.ended());
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.score, 50 + 50 + 20 - 1);
    EXPECT_EQ(result.firstHalfScore, formats::notMeasured);
    EXPECT_EQ(result.secondHalfScore, 50 + 20 - 1);
    EXPECT_EQ(result.firstHalfWrongCount, formats::notMeasured);
    EXPECT_EQ(result[letterPlaces], 300 / 8 * 2);
    EXPECT_EQ(result[symbolPlaces], 2 * 12);
    EXPECT_EQ(result.secondHalfTime, 1.5);
    EXPECT_EQ(result.scoreLabel, "1");
}

TEST_F(SymbolSearch, AnUnlistedNumberPlaysTheGridWithNoOptionSet) {
    installation.writeText(installation.languageFile("SMALL"),
                           "**\nchar\nWhich digit?\nIn the lines?\n\"16,0,1,40,24,27,24,2,4,0,0,0,0,0,0,0\"\n**\nI\n*\n"
                           "b11,4,10,40,300,2,0,1,0\n1\n0,AB\n***\n");
    test::Player& player = launch({.file = "SMALL", .tasks = 1, .exercise = 7});
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Which digit?")) << "not the picture search of bit 0";
    player.press('1');
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_EQ(general().modeWord, 0);
    EXPECT_EQ(general()[letterPlaces], 40) << "a grid, not letter lines";
}

TEST_F(SymbolSearch, AFaultyAlternativeIsReportedBeforeTheStart) {
    for (const char* alternative : {
             "b0,4,10,0,0,0,0,1,0\n12\n0,AB\n***\n",          // no seconds per point
             "b0,4,2,0,0,2,0,1,0\n12\n0,AB\n***\n",           // too few columns
             "b0,4,10,0,0,2,0,1,0\n***\n",                    // no answers
             "b0,4,10,0,0,2,0,1,0\n12\nAB\n***\n",            // no weight of blanks
             "b0,4,10,0,0,2,0,1,0\n12345678901\n0,A\n***\n",  // more answers than buttons
             "b10,4,4,40,300,2,0,2,0\n1\n0,ab\n***\n",        // letter rows too short
         }) {
        test::Player& player = start(alternative, 2);
        EXPECT_THAT(player.messageBox().value_or(""), HasSubstr("Form1: Form_Load")) << alternative;
        player.press(key::enter);
        EXPECT_TRUE(player.waitForEnd() && installation.result().cancel) << alternative;
    }
}

TEST_F(SymbolSearch, ALetterRowTooShortForTheTargetIsAFaultOfTheFile) {
    test::Player& player = start("b10,2,12,40,20,2,0,2,0\n1\n0,ab\n***\n", 2);
    player.press(key::space);
    EXPECT_THAT(player.messageBox().value_or(""), HasSubstr("ssuc")) << player.screenText();
    player.press(key::enter);
    EXPECT_TRUE(player.waitForEnd() && installation.result().cancel);
}

}  // namespace
}  // namespace seek
