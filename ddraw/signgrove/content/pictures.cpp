// The sign and vehicle sheets, drawn at three times their size on the road so that they stay sharp on a large screen.

#include <cmath>
#include <string>
#include <vector>

#include "databuild/drawing/bitmap.h"
#include "databuild/drawing/traffic_signs.h"
#include "databuild/generator.h"

namespace {

using databuild::TrafficSign;
using platform::Canvas;
using platform::Colour;
using platform::Pen;
using platform::Point;
using platform::colours::white;

constexpr Colour clear = databuild::trafficSignClear;
constexpr Colour red{208, 20, 28}, yellow{255, 204, 0}, blue{30, 100, 230}, black{20, 20, 20}, grey{150, 150, 150};
constexpr Colour glass{170, 215, 240}, lamp{255, 250, 200};
constexpr int vehicleSize = 216;

Canvas sheet(const std::vector<Canvas>& cells, int columns) {
    const platform::Size size = cells.front().size();
    const int count = static_cast<int>(cells.size());
    Canvas all(columns * size.width, count / columns * size.height, clear);
    for (int i = 0; i < count; ++i) all.copy(cells[i], {i % columns * size.width, i / columns * size.height});
    return all;
}

/// In the order of the sign codes 1 to 8; the last one is `ending`.
Canvas signSheet(TrafficSign ending) {
    std::vector<Canvas> signs;
    for (const TrafficSign sign :
         {TrafficSign::NoOvertaking, TrafficSign::EndOfNoOvertaking, TrafficSign::MainRoad, TrafficSign::EndOfMainRoad,
          TrafficSign::SpeedLimit50, TrafficSign::SpeedLimit70, TrafficSign::SpeedLimit100, ending})
        signs.push_back(trafficSign(sign));
    return sheet(signs, 4);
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
    const Canvas usualSigns = signSheet(TrafficSign::EndOfRestrictions);
    for (const std::string code : {"EU", "US"}) writeBitmap(output, "bmp/Div/SIGNS_" + code + ".BMP", usualSigns);
    // In the picture set "N" the last sign ends the speed limit alone.
    writeBitmap(output, "bmp/Div/SIGNS_N.BMP", signSheet(TrafficSign::EndOfSpeedLimit70));
    writeBitmap(output, "bmp/Div/KFZ.BMP", sheet({car(red), car(yellow), car(blue), car(white), truck()}, 5));
}
