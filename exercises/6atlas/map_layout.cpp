#include "exercises/6atlas/map_layout.h"

#include <algorithm>
#include <array>

#include "base/number.h"

namespace atlas {

namespace {

int rounded(double value) {
    return base::toInt(value);
}

}  // namespace

MapLayout mapLayout(const MapHeader& header, bool otherFrame) {
    MapLayout layout;
    switch (header.kind) {
        case static_cast<int>(MapKind::Grid): {
            const double factor = header.zoom() / 4;
            const int centreY = otherFrame ? 271 : 266;
            layout.centre = {305, centreY};
            layout.left = rounded(305 - 205 * factor) - header.shiftX;
            layout.right = rounded(305 + 266 * factor) - header.shiftX;
            layout.top = rounded(centreY - 220 * factor);
            layout.bottom = rounded(centreY + 196 * factor);
            layout.origin = {.x = 242.0 - header.shiftX, .y = centreY - 4.5};
            break;
        }
        case static_cast<int>(MapKind::Region):
            layout = {.centre = {320, 240}, .left = 65, .right = 575, .top = 82, .bottom = 450};
            break;
        case static_cast<int>(MapKind::World):
            layout = {.centre = {320, 246}, .left = 0, .right = 639, .top = 88, .bottom = 406, .boxed = true};
            break;
        default:
            layout = {.centre = {320, 256}, .scanned = true};
            break;
    }
    layout.centre.x -= header.shiftX;
    layout.centre.y -= header.shiftY;
    return layout;
}

int promptRows(int mapTop) {
    constexpr std::array rowTops{14, 30, 46, 62, 78};
    return static_cast<int>(std::ranges::count_if(rowTops, [&](int top) { return top <= mapTop; }));
}

std::vector<int> objectsToDraw(int lastObject, const MapHeader& header, bool roadsShown, bool bordersShown) {
    std::vector<int> drawn;
    for (int object = 0; object <= lastObject; ++object) {
        if (object == lastObject - 1 && header.roadLayer && header.borderLayer && !roadsShown) continue;
        if (object == lastObject) {
            if (header.borderLayer && !bordersShown) break;
            if (header.roadLayer && !header.borderLayer && !roadsShown) break;
        }
        drawn.push_back(object);
    }
    return drawn;
}

double scaleBarLength(const MapHeader& header) {
    double units = 0;
    switch (header.kind) {
        case static_cast<int>(MapKind::World):
            units = header.scaleKm / 62.5;
            break;
        case static_cast<int>(MapKind::Region):
            units = header.scaleKm * 1000 / 9182;
            break;
        case static_cast<int>(MapKind::Grid):
            units = header.scaleKm * 1000 / 19605;
            break;
        default:
            units = header.kind > 0 ? header.scaleKm * 1000 / header.kind : 0;
            break;
    }
    return std::max(0.0, units / 4 * header.zoom());
}

std::vector<double> worldMeridianTicks(const GridOrigin& origin) {
    constexpr double step = 53.33;
    std::vector<double> ticks;
    for (double x = origin.x; x <= 639; x += step) ticks.push_back(x);
    for (double x = origin.x - step; x >= 0; x -= step) ticks.push_back(x);
    return ticks;
}

std::vector<int> gridMeridianTicks(const MapLayout& layout) {
    constexpr int step = 78;
    std::vector<int> ticks;
    const int zero = rounded(layout.origin.x);
    for (int x = zero; x <= layout.right; x += step) ticks.push_back(x);
    for (int x = zero - step; x >= layout.left; x -= step) ticks.push_back(x);
    std::ranges::sort(ticks);
    return ticks;
}

}  // namespace atlas
