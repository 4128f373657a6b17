#pragma once

#include <cstdint>
#include <span>

#include "platform/canvas.h"

namespace platform {

/// Turns shapes into clipped runs of a canvas's pixels. It is the canvas's own tool, made for one drawing call; the
/// time a shape takes depends on what is visible of it, not on its size.
class Raster {
public:
    Raster(std::uint32_t* pixels, int stride, Rect clip, Rect& changed)
        : pixels_(pixels), stride_(stride), clip_(clip), changed_(changed) {}

    Rect clip() const { return clip_; }

    /// From `left` to `right` inclusive. The pen's width plays no part here or in block().
    void run(int y, int left, int right, Pen pen);
    void block(Rect rect, Pen pen);
    void line(Point from, Point to, Pen pen);
    /// One touch of the pen.
    void dot(Point at, Pen pen);
    void frame(Rect rect, Pen pen);
    void polygonInside(std::span<const Point> corners, Colour colour);

private:
    void thinLine(Point from, Point to, Pen pen);
    void wideLine(Point from, Point to, Pen pen);

    std::uint32_t* pixels_;
    int stride_;
    Rect clip_;
    Rect& changed_;
};

/// Sets `count` pixels from `first` on. A screen's worth takes a third of the time of a plain loop, which the compiler
/// leaves unvectorised here: a form is filled whole when it is made and each time it is cleared.
void fillPixels(std::uint32_t* first, std::size_t count, std::uint32_t pixel);

/// The pen's width within what can be drawn.
inline int penWidth(Pen pen) {
    return std::clamp(pen.width, 1, 1 << 16);
}

/// How far a pen's stroke reaches beyond the line through the outermost pixels of `rect`.
inline Rect strokedRect(Rect rect, Pen pen) {
    const int width = penWidth(pen);
    return {rect.x - width / 2, rect.y - width / 2, rect.width + width - 1, rect.height + width - 1};
}

inline bool isNumber(PointF point) {
    return point.x == point.x && point.y == point.y;
}

}  // namespace platform
