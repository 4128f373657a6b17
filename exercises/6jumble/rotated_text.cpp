#include "exercises/6jumble/rotated_text.h"

#include <cmath>
#include <numbers>

#include "base/number.h"

namespace jumble {

void drawTurned(platform::Canvas& canvas, platform::PointF at, Anchor anchor, std::string_view character,
                const platform::Font& font, platform::Colour colour, double degrees, bool crisp) {
    // The canvas turns text about its top left corner: that corner is found from the anchor's place in the upright
    // cell, turned with it. The screen's y axis points down.
    const double across = platform::textWidth(font, character) / 2.0;
    const double down = anchor == Anchor::Centre ? platform::textHeight(font) / 2.0 : platform::textAscent(font);
    const double radians = degrees * std::numbers::pi / 180;
    const double turnedX = across * std::cos(radians) + down * std::sin(radians);
    const double turnedY = -across * std::sin(radians) + down * std::cos(radians);
    canvas.drawText({std::round(at.x - turnedX), std::round(at.y - turnedY)}, character, font, colour,
                    {.crisp = crisp, .angle = degrees});
}

void stamp(platform::Canvas& target, const platform::Canvas& layer, platform::Point at, platform::Colour blank) {
    const platform::Rect touched = platform::Rect::at(at, layer.size()).intersected(target.bounds());
    if (touched.empty()) return;
    std::uint32_t* pixels = target.editPixels(touched);
    for (int y = touched.y; y < touched.bottom(); ++y) {
        const std::uint32_t* from = layer.pixels() + static_cast<std::ptrdiff_t>(y - at.y) * layer.width();
        std::uint32_t* to = pixels + static_cast<std::ptrdiff_t>(y) * target.width();
        for (int x = touched.x; x < touched.right(); ++x) {
            if (platform::Colour::fromPixel(from[x - at.x]) != blank) to[x] = from[x - at.x];
        }
    }
}

int wholeDegrees(double degrees) {
    double angle = degrees;
    while (angle < 0) angle += 360;
    return base::toInt(angle) % 360;
}

}  // namespace jumble
