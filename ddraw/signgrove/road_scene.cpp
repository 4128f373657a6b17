#include "ddraw/signgrove/road_scene.h"

namespace signgrove {
namespace {

using ddraw::designHeight;

constexpr platform::Colour asphalt{85, 85, 85};
constexpr int dashColour = 7;
constexpr int dashLength = 52;
constexpr int signColumns = 4;

}  // namespace

RoadScene::RoadScene(ddraw::DisplayDevice& display, const Alternative& alternative)
    : front_(display.front()),
      workSurface_(display.NewSurface(ddraw::designArea.size(), countryside)),
      dash_(display.NewSurface({6, dashLength}, alternative.palette[dashColour])),
      pole_(display.NewSurface({2, poleHeight}, platform::colours::white)),
      signSheet_(display.DDLoadBitmap(alternative.signSheetPath, {signColumns * signSize, 2 * signSize})),
      vehicleSheet_(
          display.DDLoadBitmap(alternative.vehicleSheetPath, {(truckPicture + 1) * vehicleSize, vehicleSize})) {
    workSurface_.Polygon({{150, 0}, {340, 0}, {410, designHeight}, {80, designHeight}}, asphalt, asphalt);
}

void RoadScene::DrawRoadFrame(const Road& road) {
    front_.BlitDrawSurface(workSurface_, {});
    for (double y = road.dashOffset() - dashLength; y < designHeight; y += dashPeriod) {
        front_.BlitDrawSurface(dash_, {240, y});
    }
    if (const auto& sign = road.sign()) {
        const platform::Rect cell{sign->picture % signColumns * signSize, sign->picture / signColumns * signSize,
                                  signSize, signSize};
        front_.BlitDrawSurface(pole_, {sign->x + signSize / 2 - 1, sign->y + signSize - 1});
        front_.BlitDrawSurface(signSheet_, cell, {sign->x, sign->y});
    }
    if (const auto& vehicle = road.vehicle()) {
        const platform::Rect cell{vehicle->picture * vehicleSize, 0, vehicleSize, vehicleSize};
        front_.BlitDrawSurface(vehicleSheet_, cell, {vehicle->x, vehicle->y});
    }
}

}  // namespace signgrove
