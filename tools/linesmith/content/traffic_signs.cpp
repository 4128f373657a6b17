// The traffic-sign file that the editor opens at its start: the road signs of the sign forest, traced into pictures.

#include <string>
#include <utility>
#include <vector>

#include "databuild/drawing/traffic_signs.h"
#include "databuild/generator.h"
#include "databuild/pictures/layers.h"
#include "databuild/pictures/library.h"

namespace databuild {
namespace {

/// The sign painted into the tracing grid of a library picture, with its empty margin of two units.
Grid<std::uint32_t> cellsOf(const platform::Canvas& sign) {
    constexpr int side = pictureUnits * cellsPerUnit;
    constexpr int margin = 2 * cellsPerUnit;
    Grid<std::uint32_t> cells(platform::Rect::at({}, {side, side}));
    const std::uint32_t* pixels = sign.pixels();
    const int size = sign.size().width;
    cells.forEach([&](platform::Point cell) {
        const platform::Point inside = cell - platform::Point{margin, margin};
        if (inside.x < 0 || inside.y < 0 || inside.x >= side - 2 * margin || inside.y >= side - 2 * margin) return;
        const std::uint32_t pixel =
            pixels[inside.y * size / (side - 2 * margin) * size + inside.x * size / (side - 2 * margin)];
        if (pixel != trafficSignClear.pixel()) cells[cell] = pixel;
    });
    return cells;
}

}  // namespace

void generate(Output& output) {
    const PicturePalette palette = picturePalette(output);
    PictureSet pictures;
    for (const auto& [sign, name] : namedTrafficSigns) {
        LibraryPicture& picture = pictures.emplace_back();
        picture.topic = "TRAVEL";
        picture.name = {std::string(name), std::string(name)};
        picture.commands = commandLines(traceLayers(recolour(cellsOf(trafficSign(sign)), palette, {})));
    }
    output.writeText("vec/traf_d.vec", pictureFileLines(pictures));
}

}  // namespace databuild
