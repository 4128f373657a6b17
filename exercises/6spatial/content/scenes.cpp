// Writes the scene files.

#include <algorithm>

#include "base/text.h"
#include "databuild/generator.h"
#include "shapes.h"

namespace spatial {
namespace {

constexpr double radius = 118;

/// Centred, at full size, with its axis points, and tilted so that a turn about one axis still shows its depth.
Solid finished(Solid solid) {
    Vector middle;
    for (const Vector point : solid.points) middle = middle + point * (1.0 / solid.points.size());
    double farthest = 0;
    for (const Vector point : solid.points) farthest = std::max(farthest, length(point - middle));
    for (Vector& point : solid.points) point = (point - middle) * (radius / farthest);
    solid.points.insert(solid.points.end(), {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    rotateY(solid.points, -32);
    rotateX(solid.points, -30);
    return solid;
}

/// "vgalaage" has three sets of six light and six dark colours. The solids take turns with them and with their order.
std::string colourLine(int number) {
    constexpr int firstSet = 16;
    constexpr int sets = 3;
    constexpr int hues = 6;
    constexpr int white = 15;
    std::string line;
    for (int slot = 0; slot < 2 * hues; ++slot) {
        line += base::format("%d,", firstSet + number % sets * 2 * hues + slot / hues * hues + (slot + number) % hues);
    }
    return line + base::format("%d,", white);
}

std::vector<std::string> sceneLines(const std::vector<Solid>& solids) {
    std::vector lines{std::to_string(solids.size())};
    for (int number = 0; number < std::ssize(solids); ++number) {
        const Solid solid = finished(solids[number]);
        lines.push_back(colourLine(number));
        lines.push_back(base::format("solid %d,%zu,0,%zu,", number, solid.faces.size(), solid.points.size()));
        for (const auto [x, y, z] : solid.points) lines.push_back(base::format("%.6f,%.6f,%.6f,", x, y, z));
        for (const Face& face : solid.faces) {
            std::string line = base::format("%zu,", face.corners.size());
            for (const int corner : face.corners) line += base::format("%d,", corner + 1);
            lines.push_back(line + base::format("0,%d,", face.slot));
        }
        lines.push_back("*");
    }
    return lines;
}

}  // namespace
}  // namespace spatial

void databuild::generate(Output& output) {
    output.writeText("vec/CONVEXv", spatial::sceneLines(spatial::convexSolids()));
    output.writeText("vec/CUBESv", spatial::sceneLines(spatial::cubeFigures()));
}
