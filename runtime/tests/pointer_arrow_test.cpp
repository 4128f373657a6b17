#include "runtime/form/pointer_arrow.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

using platform::Canvas;
using platform::Colour;

constexpr Colour grey{128, 128, 128};
constexpr Colour ink{0, 0, 0};

Colour at(const Canvas& canvas, int x, int y) {
    return *canvas.pixel(platform::PointF(x, y));
}

TEST(PointerArrow, IsAClosedOutlineThatHoldsItsWhiteFill) {
    for (const ArrowFill fill : {ArrowFill::Outline, ArrowFill::White}) {
        Canvas canvas({40, 40}, grey);
        MausCursor(canvas, {10, 5}, ink, fill);
        const Colour inside = fill == ArrowFill::White ? platform::colours::white : grey;
        EXPECT_EQ(at(canvas, 10, 5), ink) << "the tip";
        EXPECT_EQ(at(canvas, 10, 19), ink) << "the foot of the left edge";
        EXPECT_EQ(at(canvas, 17, 24), ink) << "the end of the tail";
        EXPECT_EQ(at(canvas, 12, 10), inside);
        EXPECT_EQ(at(canvas, 16, 21), inside) << "in the tail";
        EXPECT_EQ(at(canvas, 9, 10), grey) << "left of the arrow";
        EXPECT_EQ(at(canvas, 20, 10), grey) << "right of the arrow";
        EXPECT_EQ(at(canvas, 0, 0), grey) << "the fill stays inside";
    }
}

}  // namespace
}  // namespace runtime
