#pragma once

#include "ddraw/framework/display_device.h"
#include "ddraw/signgrove/alternative.h"

namespace signgrove {

inline constexpr platform::Colour countryside{0, 170, 85};

/// The picture of a drive.
class RoadScene {
public:
    /// Loads the two picture sheets.
    RoadScene(ddraw::DisplayDevice& display, const Alternative& alternative);

    void DrawRoadFrame(const Road& road);

private:
    ddraw::DrawSurface& front_;
    ddraw::DrawSurface workSurface_;
    const ddraw::DrawSurface dash_;
    const ddraw::DrawSurface pole_;
    const ddraw::DrawSurface signSheet_;
    const ddraw::DrawSurface vehicleSheet_;
};

}  // namespace signgrove
