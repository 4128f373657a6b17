#include "runtime/form/pointer_arrow.h"

#include <array>

namespace runtime {

void MausCursor(platform::Canvas& canvas, platform::Point tip, platform::Colour colour, ArrowFill fill) {
    const auto at = [&](int x, int y) { return platform::PointF(tip.x + x, tip.y + y); };
    // The left edge and the lower left of the tail, then the right edge and the lower right of the tail.
    const std::array left{at(0, 0), at(0, 14), at(3, 11), at(7, 19)};
    const std::array right{at(0, 0), at(10, 10), at(5, 10), at(9, 18), at(7, 19)};
    canvas.polyline(left, colour);
    canvas.polyline(right, colour);
    // Lines leave out their end pixel; this one closes the tail.
    canvas.point(at(7, 19), colour);
    if (fill == ArrowFill::White) canvas.floodFill(at(2, 5), platform::colours::white, colour);
}

}  // namespace runtime
