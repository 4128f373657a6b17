#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "base/number.h"
#include "runtime/run/texts.h"
#include "testing/exercise_test.h"

namespace mimic {
namespace {

using platform::Colour;
using platform::Point;

constexpr Colour modelPen{30, 100, 220};  // slot 3: entry 40 of the colour table
constexpr Colour drawPen{226, 56, 50};    // slot 4: entry 27
constexpr Colour match{20, 160, 70};      // slot 1: entry 41
constexpr Colour grey{120, 120, 120};
/// An area of 40 x 40 design pixels scans 41 x 41 pixels at 640 x 480.
constexpr int side = 41;

class Figures : public test::ExerciseTest {
protected:
    test::Player& start(const std::string& parameters, int tasks) {
        installation.writeText(installation.languageFile("SMALL"),
                               "**\n\"-\"\n\"Keep it?\"\n\"Draw it.\"\n\"-\"\n\"Mirrored:\"\n\"Agreement: /\"\n"
                               "\"17,41,24,40,27,0,0,0,0,0,0,0,0,0,0,0\"\n**\nDraw.\n*\n" +
                                   parameters + "\n***\n");
        launch({.file = "SMALL", .tasks = tasks, .exercise = 33});
        if (!player_->messageBox()) player_->press(space);
        return *player_;
    }

    /// The pixels of the area at this corner that have the colour.
    std::vector<Point> pixelsOf(Point corner, Colour colour) const {
        const platform::Canvas screen = player_->screen();
        std::vector<Point> found;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (screen.pixel(corner + Point{x, y}) == colour) found.push_back({x, y});
            }
        }
        return found;
    }

    void waitForDrawing() { ASSERT_TRUE(player_->waitFor("Draw it.", 30)) << player_->screenText(); }
};

// Areas of 40 x 40 at (20, 100), (120, 100) and (220, 100).
constexpr const char* plain = "b0,12,4,0,0,40,40,20,100,120,100,220,100";

TEST_F(Figures, EmptyPixelsAgreeAndSurplusOnesDoNot) {
    test::Player& player = start(plain, 2);
    waitForDrawing();
    const double firstModel = pixelsOf({20, 100}, modelPen).size();
    ASSERT_GT(firstModel, 0);
    player.wait(3);
    player.press(enter);
    const double first = 100.0 / (side * side) * (side * side - firstModel);
    EXPECT_TRUE(player.shows("Agreement: " + runtime::roundText(first, 1))) << player.screenText();
    EXPECT_EQ(pixelsOf({220, 100}, modelPen).size(), firstModel) << "every pixel of the figure is missed";
    player.press(space);

    waitForDrawing();
    const std::vector<Point> model = pixelsOf({20, 100}, modelPen);
    // A box of the pen where the figure has nothing: 5 x 5 pixels too many.
    Point box{-1, -1};
    for (int y = 0; y + 4 < side - 4 && box.x < 0; ++y) {
        for (int x = 0; x + 4 < side - 4 && box.x < 0; ++x) {
            const bool empty = std::ranges::none_of(
                model, [&](Point p) { return p.x >= x && p.x <= x + 4 && p.y >= y && p.y <= y + 4; });
            if (empty) box = {x, y};
        }
    }
    ASSERT_GE(box.x, 0);
    player.mouseDown(Point{120, 100} + box);
    player.mouseUp(Point{120, 100} + box);
    // Drawn and erased again with the right button.
    const Point erased = Point{120, 100} + Point{box.x == 0 ? 20 : 0, box.y};
    player.click(erased);
    player.click(erased, platform::MouseButton::Right);
    player.wait(1.5);
    player.press(enter);
    const std::vector<Point> surplus = pixelsOf({220, 100}, drawPen);
    EXPECT_EQ(surplus.size(), 25u);
    EXPECT_EQ(pixelsOf({220, 100}, modelPen).size(), model.size());
    EXPECT_EQ(pixelsOf({220, 100}, match).size(), 0u);
    const double second = 100.0 / (side * side) * (side * side - model.size() - 25);
    player.press(space);

    ASSERT_TRUE(player.ended());
    const formats::GeneralResultRecord result = general();
    EXPECT_DOUBLE_EQ(result.score, (first + second) / 2);
    EXPECT_DOUBLE_EQ(result.firstHalfScore, first);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, second);
    EXPECT_DOUBLE_EQ(result.meanTime, (3 + 1.5) / 2);
    EXPECT_DOUBLE_EQ(result.firstHalfTime, 3);
    EXPECT_DOUBLE_EQ(result.secondHalfTime, 1.5);
    EXPECT_EQ(result.helpCount, formats::notMeasured);
    EXPECT_EQ(result.listFlags.word(), 11);
    EXPECT_EQ(result.variantLetter, "V");
    EXPECT_EQ(result.resultState.word(), 1543);
    EXPECT_EQ(result.stateWord1.word(), 256);
    EXPECT_EQ(result.stateWord2.word(), 256);
    EXPECT_EQ(result.feedbackWord & 0x1ff, 284);
    EXPECT_EQ(result.definitionRecord, 5);
    EXPECT_EQ(resultLines().at(2),
              base::str(base::toInt(first)) + "," + base::str(base::toInt(second)) + ", 3, 1.5,--");
}

TEST_F(Figures, ARefusedFigureIsCountedAndTheLastOneIsTakenWithoutAsking) {
    test::Player& player = start("b10,12,4,1,0,40,40,20,100,120,100,220,100", 1);
    ASSERT_TRUE(player.waitFor("Keep it?", 30));
    player.press('N');
    waitForDrawing();
    EXPECT_FALSE(player.shows("Keep it?"));
    player.press(enter);
    player.press(space);
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(general().helpCount, 1);
    EXPECT_EQ(general().stateWord1.word(), 257);
    EXPECT_EQ(general().stateWord2.word(), 257);
    EXPECT_TRUE(resultLines().at(2).ends_with(",1")) << resultLines().at(2);
    EXPECT_EQ(general().firstHalfScore, formats::notMeasured) << "one task is all second half";
    EXPECT_DOUBLE_EQ(general().score, general().secondHalfScore);
}

// 601 marks, four a frame, take 151 frames at 60 a second. Meanwhile a key answers no question yet, and a cancel
// ends the run.
TEST_F(Figures, TheFigureGrowsFrameByFrameAndACancelMeanwhileEndsTheRun) {
    constexpr const char* long_ = "b10,600,4,1,0,40,40,20,100,120,100,220,100";
    test::Player& player = start(long_, 1);
    player.wait(1);
    const size_t early = pixelsOf({20, 100}, modelPen).size();
    EXPECT_GT(early, 0u);
    player.press('N');
    EXPECT_FALSE(player.shows("Keep it?"));
    player.wait(1.4);
    EXPECT_FALSE(player.shows("Keep it?")) << "the figure is not whole yet";
    player.wait(0.2);
    ASSERT_TRUE(player.shows("Keep it?"));
    EXPECT_GT(pixelsOf({20, 100}, modelPen).size(), early);
    player.press('Y');
    waitForDrawing();
    player.press(enter);
    player.press(space);
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(general().helpCount, 0) << "the key during the figure refused nothing";

    start(long_, 1);
    player.wait(0.5);
    EXPECT_FALSE(player.shows("Keep it?"));
    player.press('X', {.alt = true});
    EXPECT_TRUE(player.waitForEnd(0.1) && installation.result().cancel);
}

TEST_F(Figures, TheSolutionIsTheMirroredFigureAndTheCopyThePlainOne) {
    const std::pair<const char*, std::function<Point(Point)>> mirrors[] = {
        {"b100",
         [](Point p) {
             return Point{side - 1 - p.x, p.y};
         }},
        {"b1000",
         [](Point p) {
             return Point{p.x, side - 1 - p.y};
         }},
        {"b10000",
         [](Point p) {
             return Point{side - 1 - p.x, side - 1 - p.y};
         }},
    };
    for (const auto& [mode, mirrored] : mirrors) {
        test::Player& player = start(std::string(mode) + ",12,4,0,0,40,40,20,100,120,100,220,100,320,100,420,100", 1);
        waitForDrawing();
        const std::vector<Point> model = pixelsOf({20, 100}, modelPen);
        player.press(enter);
        EXPECT_EQ(pixelsOf({320, 100}, modelPen), model) << mode;
        std::vector<Point> expected;
        for (const Point p : model) expected.push_back(mirrored(p));
        std::ranges::sort(expected, [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        EXPECT_EQ(pixelsOf({420, 100}, modelPen), expected) << mode;
        // The drawing is empty, so the missed pixels are the mirrored figure.
        EXPECT_EQ(pixelsOf({220, 100}, modelPen), expected) << mode;
        player.press(space);
        ASSERT_TRUE(player.ended());
    }
}

TEST_F(Figures, AnAreaThatIsNoLargerThanThePenIsAFaultOfTheFile) {
    test::Player& player = start("b0,12,40,0,0,40,40,20,100,120,100,220,100", 1);
    EXPECT_THAT(player.messageBox().value_or(""), testing::HasSubstr("larger than the pen"));
    player.press(enter);
    EXPECT_TRUE(player.waitForEnd() && installation.result().cancel);
}

}  // namespace
}  // namespace mimic
