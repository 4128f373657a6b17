#include "runtime/run/scale.h"

#include <algorithm>

#include "base/number.h"

namespace runtime {
namespace {

int playSide(int wanted, int screen) {
    return wanted <= 0 ? screen : std::min(wanted, screen);
}

}  // namespace

Scale::Scale(platform::Size screen, platform::Size wantedPlayArea)
    : screen_(screen),
      play_{playSide(wantedPlayArea.width, screen.width), playSide(wantedPlayArea.height, screen.height)} {}

double Scale::scaleMin(double length) const {
    return base::roundHalfEven(length) * std::min(scaleX(1), scaleY(1));
}

double Scale::scaleFontSize(double size, bool even) const {
    return even ? makeEven(scaleMin(size)) : scaleMin(size);
}

int Scale::pixelSize() const {
    return std::max(base::toInt(scaleMin(1)), 1);
}

platform::Rect Scale::mapRect(DesignRect bounds) const {
    return platform::Rect::at(map(bounds.topLeft()).rounded(), mapSize(bounds.size()));
}

platform::Size Scale::mapSize(DesignSize size) const {
    return {platform::toPixel(scaleX(size.width)), platform::toPixel(scaleY(size.height))};
}

platform::Rect Scale::between(DesignPoint corner, DesignPoint opposite) const {
    return platform::Rect::spanning(map(corner).rounded(), map(opposite).rounded());
}

bool Scale::hits(platform::Point pixel, DesignPoint topLeft, DesignPoint bottomRight) const {
    return pixel.x > mapX(topLeft.x) && pixel.x < mapX(bottomRight.x) && pixel.y > mapY(topLeft.y) &&
           pixel.y < mapY(bottomRight.y);
}

bool Scale::inCell(platform::Point pixel, DesignPoint topLeft, DesignPoint bottomRight) const {
    return pixel.x > mapX(topLeft.x) && pixel.x <= mapX(bottomRight.x) && pixel.y > mapY(topLeft.y) &&
           pixel.y <= mapY(bottomRight.y);
}

DesignPoint Scale::unmap(platform::PointF pixel) const {
    return {(pixel.x - mapX(0)) / scaleX(1), (pixel.y - mapY(0)) / scaleY(1)};
}

int makeEven(double value) {
    return base::toInt16(value) & ~1;
}

}  // namespace runtime
