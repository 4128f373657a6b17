#include "exercises/6atlas/click.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace atlas {
namespace {

constexpr std::uint32_t background = 0x000000;
constexpr Probes probes{.area = 0x00aa00, .secondArea = 0x00cc00, .mark = 0xff0000};

// A screen scaled 1.6 times: the second area lies where the click is, not where the click would map to again.
struct Screen {
    std::map<std::pair<int, int>, std::uint32_t> pixels;
    PixelReader reader() const {
        return [this](int x, int y) {
            const auto found = pixels.find({x, y});
            return found == pixels.end() ? background : found->second;
        };
    }
};

TEST(Click, AnswerAreasAreReadAtTheClickPoint) {
    Screen screen;
    screen.pixels[{200, 150}] = probes.secondArea;
    screen.pixels[{320, 240}] = probes.area;  // where 200,150 lands when mapped once more at 1.6
    screen.pixels[{100, 100}] = probes.area;
    EXPECT_TRUE(onAnswerArea(screen.reader(), {200, 150}, probes));
    EXPECT_TRUE(onAnswerArea(screen.reader(), {100, 100}, probes));
    screen.pixels[{200, 150}] = 0x123456;
    EXPECT_FALSE(onAnswerArea(screen.reader(), {200, 150}, probes));
}

TEST(Click, HitsOnTheMarkOrNearTheCross) {
    Screen screen;
    screen.pixels[{50, 60}] = probes.mark;
    const ScreenPoint reach{8, 8};
    EXPECT_TRUE(hitsPlace(screen.reader(), {50, 60}, probes, false, {0, 0}, reach));
    EXPECT_FALSE(hitsPlace(screen.reader(), {51, 60}, probes, false, {51, 60}, reach));  // one pixel off the mark
    EXPECT_TRUE(hitsPlace(screen.reader(), {107, 93}, probes, true, {100, 100}, reach));
    EXPECT_FALSE(hitsPlace(screen.reader(), {108, 100}, probes, true, {100, 100}, reach));
}

}  // namespace
}  // namespace atlas
