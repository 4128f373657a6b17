#include "databuild/drawing/traffic_signs.h"

#include <cmath>
#include <string>

namespace databuild {
namespace {

using platform::Canvas;
using platform::Colour;
using platform::Pen;
using platform::Point;
using platform::colours::white;

constexpr Colour clear = trafficSignClear;
constexpr Colour red{208, 20, 28}, yellow{255, 204, 0}, black{20, 20, 20}, grey{150, 150, 150};

constexpr int signSize = trafficSignSize;
constexpr Point middle{signSize / 2, signSize / 2};
constexpr int signRadius = 124;

Canvas disc(Colour ring, int ringWidth) {
    Canvas sign(signSize, signSize, clear);
    sign.circle(middle, signRadius, ring, ring);
    sign.circle(middle, signRadius - ringWidth, white, white);
    return sign;
}

Canvas banSign() {
    return disc(red, 26);
}

Canvas plainSign() {
    return disc(black, 5);
}

/// Adds the diagonal band that marks an end; it reaches `reach` to either side of the middle.
Canvas crossedOut(Canvas sign, double reach) {
    const double along = reach / std::sqrt(2.0);
    for (const int offset : {-14, -7, 0, 7, 14}) {
        const Point through = middle + Point{offset, offset};
        sign.line({through.x - along, through.y + along}, {through.x + along, through.y - along}, Pen(black, 5));
    }
    return sign;
}

void drawCarSymbol(Canvas& sign, int x, Colour colour) {
    sign.polygon({{x - 32, 124}, {x - 23, 94}, {x + 23, 94}, {x + 32, 124}}, colour, colour);
    sign.polygon({{x - 23, 120}, {x - 18, 101}, {x + 18, 101}, {x + 23, 120}}, white, white);
    sign.fillBox({x - 37, 124}, {x + 37, 150}, colour);
    for (const int side : {-1, 1}) {
        sign.fillBox({x + side * 33, 150}, {x + side * 20, 163}, colour);
        sign.circle({x + side * 25, 136}, 5, white, white);
    }
}

Canvas withTwoCars(Canvas sign, Colour left, Colour right) {
    drawCarSymbol(sign, middle.x - 44, left);
    drawCarSymbol(sign, middle.x + 44, right);
    return sign;
}

Canvas withNumber(Canvas sign, const std::string& number, Colour colour) {
    const platform::Font font = platform::Font{.bold = true}.withCharacterHeight(number.size() > 2 ? 98 : 124);
    const Point half{platform::textWidth(font, number) / 2, platform::textHeight(font) / 2};
    sign.drawText(middle - half, number, font, colour);
    return sign;
}

Canvas mainRoadSign() {
    Canvas sign(signSize, signSize, clear);
    const auto diamond = [&](int radius, Colour fill) {
        sign.polygon({middle - Point{0, radius}, middle + Point{radius, 0}, middle + Point{0, radius},
                      middle - Point{radius, 0}},
                     Pen(black, 3), fill);
    };
    diamond(signRadius - 1, white);
    diamond(78, yellow);
    return sign;
}

}  // namespace

Canvas trafficSign(TrafficSign sign) {
    switch (sign) {
        case TrafficSign::NoOvertaking:
            return withTwoCars(banSign(), red, black);
        case TrafficSign::EndOfNoOvertaking:
            return crossedOut(withTwoCars(plainSign(), grey, grey), 117);
        case TrafficSign::MainRoad:
            return mainRoadSign();
        case TrafficSign::EndOfMainRoad:
            return crossedOut(mainRoadSign(), 84);
        case TrafficSign::SpeedLimit50:
            return withNumber(banSign(), "50", black);
        case TrafficSign::SpeedLimit70:
            return withNumber(banSign(), "70", black);
        case TrafficSign::SpeedLimit100:
            return withNumber(banSign(), "100", black);
        case TrafficSign::EndOfRestrictions:
            return crossedOut(plainSign(), 117);
        case TrafficSign::EndOfSpeedLimit70:
            return crossedOut(withNumber(plainSign(), "70", grey), 117);
    }
    return plainSign();
}

}  // namespace databuild
