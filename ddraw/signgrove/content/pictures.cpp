// The sign and vehicle sheets, drawn at three times their size on the road so that they stay sharp on a large screen.

#include <cmath>
#include <string>
#include <vector>

#include "databuild/drawing/bitmap.h"
#include "databuild/generator.h"

namespace {

using platform::Canvas;
using platform::Colour;
using platform::Pen;
using platform::Point;
using platform::colours::white;

constexpr Colour clear = platform::colours::darkMagenta;
constexpr Colour red{208, 20, 28}, yellow{255, 204, 0}, blue{30, 100, 230}, black{20, 20, 20}, grey{150, 150, 150};
constexpr Colour glass{170, 215, 240}, lamp{255, 250, 200};

constexpr int signSize = 252;
constexpr Point middle{signSize / 2, signSize / 2};
constexpr int signRadius = 124;
constexpr int vehicleSize = 216;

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

Canvas sheet(const std::vector<Canvas>& cells, int columns) {
    const platform::Size size = cells.front().size();
    const int count = static_cast<int>(cells.size());
    Canvas all(columns * size.width, count / columns * size.height, clear);
    for (int i = 0; i < count; ++i) all.copy(cells[i], {i % columns * size.width, i / columns * size.height});
    return all;
}

/// In the order of the sign codes 1 to 8.
Canvas signSheet(const Canvas& endOfLimit) {
    return sheet({withTwoCars(banSign(), red, black), crossedOut(withTwoCars(plainSign(), grey, grey), 117),
                  mainRoadSign(), crossedOut(mainRoadSign(), 84), withNumber(banSign(), "50", black),
                  withNumber(banSign(), "70", black), withNumber(banSign(), "100", black), endOfLimit},
                 4);
}

/// The wheels, lamps and grille that every vehicle has, seen from the front.
void drawFront(Canvas& vehicle, Colour paint) {
    constexpr int x = vehicleSize / 2;
    for (const int side : {-1, 1}) vehicle.fillBox({x + side * 86, 176}, {x + side * 54, 210}, black);
    vehicle.box({x - 94, 122}, {x + 94, 184}, Pen(black, 3), paint);
    for (const int side : {-1, 1}) vehicle.circle({x + side * 66, 148}, 14, Pen(black, 3), lamp);
    for (const int y : {138, 148, 158}) vehicle.fillBox({x - 36, y}, {x + 36, y + 4}, black);
    vehicle.box({x - 98, 174}, {x + 98, 188}, Pen(black, 3), grey);
}

Canvas car(Colour paint) {
    Canvas vehicle(vehicleSize, vehicleSize, clear);
    vehicle.polygon({{24, 122}, {52, 58}, {164, 58}, {192, 122}}, Pen(black, 3), paint);
    vehicle.polygon({{42, 116}, {61, 72}, {155, 72}, {174, 116}}, Pen(black, 3), glass);
    drawFront(vehicle, paint);
    return vehicle;
}

Canvas truck() {
    constexpr Colour paint{240, 130, 30}, tarpaulin{206, 196, 170};
    Canvas vehicle(vehicleSize, vehicleSize, clear);
    vehicle.box({6, 4}, {210, 150}, Pen(black, 3), tarpaulin);
    vehicle.box({26, 44}, {190, 124}, Pen(black, 3), paint);
    vehicle.box({36, 56}, {104, 104}, Pen(black, 3), glass);
    vehicle.box({112, 56}, {180, 104}, Pen(black, 3), glass);
    for (const int x : {11, 194}) vehicle.fillBox({x, 66}, {x + 11, 98}, black);
    drawFront(vehicle, paint);
    return vehicle;
}

}  // namespace

void databuild::generate(Output& output) {
    const Canvas usualSigns = signSheet(crossedOut(plainSign(), 117));
    for (const std::string code : {"EU", "US"}) writeBitmap(output, "bmp/Div/SIGNS_" + code + ".BMP", usualSigns);
    // In the picture set "N" the last sign ends the speed limit alone.
    writeBitmap(output, "bmp/Div/SIGNS_N.BMP", signSheet(crossedOut(withNumber(plainSign(), "70", grey), 117)));
    writeBitmap(output, "bmp/Div/KFZ.BMP", sheet({car(red), car(yellow), car(blue), car(white), truck()}, 5));
}
