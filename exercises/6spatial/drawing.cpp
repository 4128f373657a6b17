#include "exercises/6spatial/drawing.h"

#include <ranges>

#include "base/number.h"
#include "runtime/run/palette.h"

namespace spatial {
namespace {

/// From this slot on, a face can take a colour of the table directly.
constexpr int firstDirectSlot = 64;

double sortKey(const Solid& solid, const Face& face) {
    constexpr double beyondAnyDepth = 10000;
    double depth = 0;
    for (const int corner : face.corners) depth += solid.points[corner].z / face.corners.size();
    if (face.flags.has(FaceFlag::PaintLast)) depth -= beyondAnyDepth;
    if (face.flags.has(FaceFlag::PaintFirst)) depth += beyondAnyDepth;
    return depth;
}

}  // namespace

void useColoursOf(const Solid& solid, runtime::Palette& palette) {
    if (solid.colours.empty()) return;
    for (int slot = firstSolidSlot; const int entry : solid.colours) palette.set(slot++, palette.tableEntry(entry));
    for (int slot = firstDirectSlot; slot < paletteSize; ++slot) palette.set(slot, palette.tableEntry(slot));
}

std::vector<const Face*> visibleFaces(const Solid& solid) {
    std::vector<double> keys;
    for (const Face& face : solid.faces) keys.push_back(sortKey(solid, face));
    const std::vector<int> nearestFirst = base::ARRAYSORT(keys);

    std::vector<const Face*> visible;
    for (auto at = nearestFirst.rbegin(); at != nearestFirst.rend(); ++at) {
        const int index = *at;
        if (solid.normal(solid.faces[index]).z < 0) visible.push_back(&solid.faces[index]);
    }
    return visible;
}

void drawFaces(runtime::Sketch sketch, const runtime::Palette& palette, const Solid& solid, runtime::DesignPoint place,
               FaceStyle style) {
    // One scale for both axes, around the place on the screen: on a wide screen the solid would otherwise change its
    // shape as it turns.
    const double size = sketch.scale().scaleMin(1);
    const platform::PointF origin = sketch.at(place);
    for (const Face* face : visibleFaces(solid)) {
        std::vector<platform::Point> corners;
        for (const int corner : face->corners) {
            const Vector point = solid.points[corner] * size;
            corners.push_back((origin + platform::PointF(point.x, point.y)).rounded());
        }
        const platform::Colour colour = palette[face->slot];
        sketch.canvas().polygon(corners, colour, style == FaceStyle::Filled ? platform::Fill(colour) : std::nullopt);
    }
}

}  // namespace spatial
