#include <gmock/gmock.h>

#include <vector>

#include "base/random.h"
#include "platform/canvas.h"
#include "vector/interpreter.h"

namespace pinup {
namespace {

/// The maps' own dialect, as the program's profile names it.
constexpr vec::Dialect mapDialect{.dotAnglesInRadians = true};

int inkedPixels(const platform::Canvas& canvas) {
    int inked = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x)
            inked += canvas.pixel({static_cast<double>(x), static_cast<double>(y)}) != platform::colours::white;
    }
    return inked;
}

TEST(MapDialect, LIsAPointAndABareLengthALine) {
    base::Random random(1);
    vec::Interpreter interpreter(mapDialect, random);
    const std::vector<platform::Colour> palette(17, platform::colours::black);
    EXPECT_EQ(inkedPixels(platform::Canvas(100, 100)), 0);
    platform::Canvas point(100, 100);
    interpreter.zpaint(point, vec::Picture("L10,90,"), palette, {.at = {50, 50}, .scale = 4});
    EXPECT_EQ(inkedPixels(point), 1);

    platform::Canvas line(100, 100);
    interpreter.zpaint(line, vec::Picture("12,0,"), palette, {.at = {50, 50}, .scale = 4});
    EXPECT_EQ(inkedPixels(line), 13);
}

TEST(MapDialect, StoredPointsCarryOverToTheNextPicture) {
    base::Random random(1);
    vec::Interpreter interpreter(mapDialect, random);
    const std::vector<platform::Colour> palette(17, platform::colours::black);
    platform::Canvas canvas(100, 100);
    interpreter.zpaint(canvas, vec::Picture("B20,0,M5,"), palette, {.at = {10, 10}, .scale = 4});
    // The next picture starts elsewhere and draws a line to the point that the first one stored.
    interpreter.zpaint(canvas, vec::Picture("Z5,"), palette, {.at = {10, 60}, .scale = 4});
    EXPECT_EQ(canvas.pixel({30.5, 10.5}), platform::colours::black);
    EXPECT_GT(inkedPixels(canvas), 20);
}

TEST(MapDialect, DotsTakeTheColourOfTheLastTurningLinesEvenInTheNextPicture) {
    base::Random random(1);
    vec::Interpreter interpreter(mapDialect, random);
    std::vector<platform::Colour> palette(17, platform::colours::black);
    const platform::Colour red(255, 0, 0);
    palette[3] = red;
    platform::Canvas canvas(100, 100);
    // Three sides of 5 units, turning 120 degrees each time: the count 3 is also the colour of later dots.
    interpreter.zpaint(canvas, vec::Picture("W3,5,120,"), palette, {.at = {50, 50}, .scale = 4});
    interpreter.zpaint(canvas, vec::Picture("K2,X4,8,20,"), palette, {.at = {50, 50}, .scale = 4});
    int reds = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) reds += canvas.pixel({static_cast<double>(x), static_cast<double>(y)}) == red;
    }
    EXPECT_GT(reds, 5);
}

}  // namespace
}  // namespace pinup
