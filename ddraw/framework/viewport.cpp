#include "ddraw/framework/viewport.h"

#include <cmath>

namespace ddraw {

using platform::Rect;
using platform::Size;

Viewport Viewport::fitted(Size screen) {
    const Size largest{screen.height * designWidth / designHeight, screen.width * designHeight / designWidth};
    return Viewport(runtime::Scale(screen, largest).playArea());
}

Viewport Viewport::fitted(Rect area) {
    const Rect inside = fitted(area.size()).area();
    return Viewport(Rect::at(area.topLeft() + inside.topLeft(), inside.size()));
}

int Viewport::mapX(double x) const {
    return area_.x + platform::toPixel(std::floor(ScaleXf(x)));
}

int Viewport::mapY(double y) const {
    return area_.y + platform::toPixel(std::floor(ScaleYf(y)));
}

Rect Viewport::map(Rect rect) const {
    return Rect::fromEdges(mapX(rect.x), mapY(rect.y), mapX(rect.right()), mapY(rect.bottom()));
}

platform::PointF Viewport::toDesign(platform::Point pixel) const {
    return {(pixel.x - area_.x) / ScaleXf(1), (pixel.y - area_.y) / ScaleYf(1)};
}

}  // namespace ddraw
