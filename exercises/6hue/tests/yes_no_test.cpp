#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "base/random.h"
#include "base/text.h"
#include "exercises/6hue/tests/four_task_run.h"
#include "exercises/6hue/vector_text.h"
#include "testing/exercise_test.h"
#include "vector/dialect.h"

namespace hue {
namespace {

namespace key = platform::key;
using platform::Colour;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Colour white{255, 255, 255};

/// The inks of red, blue, green and orange in the shipped palette.
const std::vector<Colour> inks{{190, 0, 0}, {30, 100, 220}, {20, 160, 70}, {246, 140, 36}};

TEST(VectorText, AdvancesFollowTheCharacterClassesAndRoundToEven) {
    const VectorText letters({});
    EXPECT_EQ(letters.width("ROT", 2), 89);
    EXPECT_EQ(letters.width("rot", 2), 89);
    EXPECT_EQ(letters.width("", 2), 0);
    for (const auto& [character, half] : std::vector<std::pair<char32_t, int>>{
             {U'M', 35}, {U'N', 28}, {U'I', 13}, {U' ', 16}, {U'E', 27}, {U'.', 24}, {U'Ä', 31}, {U'O', 31}}) {
        EXPECT_EQ(vectorCharHalfWidth(character), half) << static_cast<int>(character);
    }
    for (const auto& [angle, wrapped] :
         std::vector<std::pair<double, int>>{{-90, 270}, {725, 5}, {2.5, 2}, {359.5, 0}}) {
        double stored = angle;
        EXPECT_EQ(wrapAngle(stored), wrapped) << angle;
        EXPECT_EQ(stored, wrapped);
    }
}

/// The ink pixels of one drawn letter, and whether any lie outside its room.
struct Inked {
    long pixels = 0;
    bool outside = false;
};

class Letters : public testing::Test {
protected:
    Letters() : letters_(vec::fngrafin(installation_.path("vec/alfa.vec"), random_, {}, vec::loaders::colourWords)) {}

    test::Installation installation_;
    base::Random random_{3};
    vec::VecFile letters_;
};

TEST_F(Letters, EveryCharacterIsAClosedOutlineWithinItsRoom) {
    const std::u32string listed = base::codePoints(letters_.header);
    ASSERT_EQ(listed.size(), 58u);
    ASSERT_EQ(letters_.lastIndex(), 58);
    EXPECT_TRUE(letters_.picture(58).tokens().size() == 1);
    const std::vector<Colour> palette{white, {200, 0, 0}};
    const bool keep = std::getenv("VELMORA_SCREENSHOTS") != nullptr;
    for (const double scale : {3.0, 4.8, 9.0}) {
        // Cells as wide as the widest advance, with room below the feet for a cedilla.
        const int room = static_cast<int>(70 * scale / 4), height = static_cast<int>(80 * scale / 4);
        platform::Canvas sheet(room * 15, height * 8, white);
        vec::Interpreter interpreter(vec::dialects::colourWords, random_);
        long filled[2] = {0, 0};
        for (size_t index = 0; index < listed.size(); ++index) {
            for (const bool fill : {true, false}) {
                const int column = static_cast<int>(index % 15),
                          row = static_cast<int>(index / 15) * 2 + (fill ? 0 : 1);
                const platform::Point foot{column * room + room / 2, row * height + height * 7 / 10};
                interpreter.zpaint(sheet, letters_.picture(static_cast<int>(index)), palette,
                                   {.at = foot, .colour = 1, .scale = scale, .fill = fill});
                Inked inked;
                const double half = vectorCharHalfWidth(listed[index]) * scale / 4;
                for (int y = row * height; y < (row + 1) * height; ++y) {
                    for (int x = column * room; x < (column + 1) * room; ++x) {
                        if (*sheet.pixel({x, y}) == white) continue;
                        ++inked.pixels;
                        // Within the advance, and from the line's top to the cedilla's end.
                        if (std::abs(x - foot.x) > half || foot.y - y > 48 * scale / 4 || y - foot.y > 14 * scale / 4)
                            inked.outside = true;
                    }
                }
                EXPECT_GT(inked.pixels, 6) << index << " at " << scale;
                EXPECT_FALSE(inked.outside) << index << " at " << scale << (fill ? " filled" : "");
                filled[fill ? 1 : 0] += inked.pixels;
            }
        }
        // Filling colours the inside of the outlines, not just the outlines again.
        EXPECT_GT(filled[1], filled[0] * 2) << scale;
        if (keep)
            (void)sheet.save(std::string(std::getenv("VELMORA_SCREENSHOTS")) + "/letters-" +
                             std::to_string(static_cast<int>(scale * 10)) + ".png");
    }
}

TEST_F(Letters, TextRunsAlongItsAngleAndSmallLettersDrawAsCapitals) {
    const VectorText text(letters_);
    const std::vector<Colour> palette{white, {200, 0, 0}};
    const auto drawn = [&](std::string_view word, double angle) {
        platform::Canvas canvas(200, 200, white);
        vec::Interpreter interpreter(vec::dialects::colourWords, random_);
        text.draw(interpreter, canvas, palette, {100, 100}, word, {.colour = 1, .scale = 4, .angle = angle});
        return canvas;
    };
    const auto inked = [](const platform::Canvas& canvas, platform::Point at) { return *canvas.pixel(at) != white; };
    // Straight on: the feet 45 pixels below the top, the two bars 13 and 39 pixels from the left end.
    const platform::Canvas straight = drawn("II", 0);
    EXPECT_TRUE(inked(straight, {113, 130}));
    EXPECT_FALSE(inked(straight, {126, 130}));
    EXPECT_TRUE(inked(straight, {139, 130}));
    EXPECT_FALSE(inked(straight, {113, 150}));
    // Upwards: from the foot of the line the characters follow each other up, each turned to lie on its side.
    const platform::Canvas upwards = drawn("II", 90);
    EXPECT_TRUE(inked(upwards, {85, 132}));
    EXPECT_FALSE(inked(upwards, {85, 119}));
    EXPECT_TRUE(inked(upwards, {85, 106}));
    EXPECT_FALSE(inked(upwards, {113, 130}));
    const platform::Canvas small = drawn("rot", 0), capitals = drawn("ROT", 0);
    EXPECT_TRUE(std::equal(small.pixels(), small.pixels() + 200 * 200, capitals.pixels()));
}

class YesNo : public test::ExerciseTest {
protected:
    /// Colour words of red, blue, green and orange: `count` of them in play, so the window is the whole list.
    test::Player& start(const std::string& line, int count, int tasks, const std::string& flags = "b100000000") {
        installation.writeText(installation.languageFile("HUE"),
                               "Colours\n**\nchar\nDemo\nWatch\nOwn ink?\n**\nThe instruction\n*\n" + flags +
                                   ",0,63,8,4\n" + line + "\n" + std::to_string(count) + ",\"\"\n" +
                                   "red,4\nblue,40\ngreen,41\norange,36\n" + "*\n");
        launch({.file = "HUE", .tasks = tasks});
        if (!player_->messageBox()) player_->press(key::space);
        return *player_;
    }

    /// The first and the last column that a band of rows has ink in.
    std::pair<int, int> inkedColumns(int top, int bottom) const {
        const platform::Canvas screen = player_->screen();
        int left = 640, right = -1;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (std::ranges::find(inks, *screen.pixel({x, y})) == inks.end()) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        return {left, right};
    }

    /// The inks of the pixels in a band of rows of the screen, background and text aside.
    std::set<int> inksBetween(int top, int bottom) const {
        std::set<int> found;
        const platform::Canvas screen = player_->screen();
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 640; ++x) {
                const auto at = std::ranges::find(inks, *screen.pixel({x, y}));
                if (at != inks.end()) found.insert(static_cast<int>(at - inks.begin()));
            }
        }
        return found;
    }
};

TEST_F(YesNo, TheDemonstrationShowsEveryWordInItsOwnInkThenNoTasksAreScored) {
    // Three words of four colours, a no-task each time, letters 4 units: rows 80 apart from y 160, 45 high.
    test::Player& player = start("3,8,3,1,4,1", 4, 4);
    ASSERT_TRUE(player.waitFor("Demo: Watch")) << player.screenText();
    // The demonstration: row i of the list in colour i.
    for (int row = 1; row <= 4; ++row) EXPECT_THAT(inksBetween(row * 80 + 80, row * 80 + 125), ElementsAre(row - 1));
    player.wait(7.5);
    EXPECT_TRUE(player.shows("Demo: Watch"));
    player.wait(1);
    ASSERT_TRUE(player.waitFor("Own ink?")) << player.screenText();

    // Answers No, No, Yes, No released after 2, 3, 4 and 5 seconds: all but the third are right.
    const std::vector<int> answers{'N', 'N', 'Y', 'N'};
    for (int task = 0; task < 4; ++task) {
        ASSERT_TRUE(player.waitFor("Own ink?")) << player.screenText();
        std::set<int> all;
        for (int row = 1; row <= 3; ++row) {
            const std::set<int> row_inks = inksBetween(row * 80 + 80, row * 80 + 125);
            ASSERT_EQ(row_inks.size(), 1u) << row;
            all.insert(*row_inks.begin());
        }
        // Three words of four colours, one in the ink that no word names: three different inks.
        EXPECT_EQ(all.size(), 3u);
        // The letter answers when it is released: the time runs until then.
        player.wait(1.5 + task);
        player.keyDown(answers[task]);
        player.wait(0.5);
        player.keyUp(answers[task]);
        EXPECT_TRUE(player.shows(answers[task] == 'Y' ? "Yes" : "No"));
        player.press(key::space);
    }
    ASSERT_TRUE(player.waitForEnd());
    // Tasks 1 and 2 are the first half: 50 + 40 - Int(5 / 30); then 50 + 20 - Int(9 / 30).
    expectOneWrongInTheSecondHalf(general(),
                                  {.firstHalfSeconds = 5, .secondHalfSeconds = 9, .variantLetter = "8", .chance = 0.5});
    EXPECT_THAT(lists().values, ElementsAre(1, 1, 0, 1));
    EXPECT_THAT(installation.feedbackLines(), IsEmpty());
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(YesNo, YesTasksKeepEachWordInItsInkAndOneWordStandsInTheMiddle) {
    // One word of two colours, always in its own ink; the demonstration waits for the client.
    test::Player& player = start("3,0,1,0,4,0", 2, 2);
    ASSERT_TRUE(player.waitFor("Demo: Watch")) << player.screenText();
    player.wait(30);
    ASSERT_TRUE(player.shows("Demo: Watch"));
    player.press(key::space);
    for (int task = 0; task < 2; ++task) {
        ASSERT_TRUE(player.waitFor("Own ink?")) << player.screenText();
        // An outlined word centred on x 320, in row 1 at y 160.
        EXPECT_EQ(inksBetween(160, 205).size(), 1u);
        const auto [left, right] = inkedColumns(160, 205);
        EXPECT_NEAR((left + right) / 2.0, 320, 8) << left << " to " << right;
        player.wait(1);
        player.click(task == 0 ? "Yes" : "No");
        player.press(key::space);
    }
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_THAT(lists().values, ElementsAre(1, 0));
    // A single task in each half: 50 + 20 - 0, then 50 + 0 - 0.
    EXPECT_EQ(general().firstHalfScore, 70);
    EXPECT_EQ(general().score, 120);
}

TEST_F(YesNo, TasksThatCannotBeDrawnAreReportedAndCancelled) {
    for (const auto& [line, count] : std::vector<std::pair<std::string, int>>{
             {"3,0,3,0,4,1", 2}, {"3,0,3,0.5,4,1", 3}, {"9,0,1,0,4,1", 2}, {"3,0,0,0,4,1", 2}}) {
        test::Player& player = start(line, count, 2);
        ASSERT_TRUE(player.messageBox().has_value()) << line;
        player.press(key::enter);
        ASSERT_TRUE(player.waitForEnd()) << line;
        EXPECT_TRUE(installation.result().cancel.has_value()) << line;
        EXPECT_FALSE(installation.errorLog().empty()) << line;
        installation.remove("ii/errwin.dat");
    }
    // Without the letters nothing can be drawn: the missing file is named, and the run cancelled.
    installation.remove("vec/alfa.vec");
    test::Player& player = start("3,0,1,0,4,1", 2, 2);
    ASSERT_TRUE(player.messageBox().has_value());
    player.press(key::enter);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_TRUE(installation.result().cancel.has_value());
    ASSERT_EQ(installation.errorLog().size(), 1u);
    EXPECT_THAT(installation.errorLog()[0], testing::HasSubstr("Modul2: fngrafin"));
}

}  // namespace
}  // namespace hue
