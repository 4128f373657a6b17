// The pictures of the picture search: capital letters traced from the stroked font, so that each picture is its own
// answer letter.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/file.h"
#include "base/number.h"
#include "base/text.h"
#include "databuild/generator.h"
#include "fonts/stroke_font.h"

namespace databuild {
namespace {

/// Letters of three sets of nine for the search: easy, then round, then with straight strokes that look alike; then
/// those that shrink, among them O and K for the sign of a right answer.
constexpr std::string_view letters =
    "ABCDEFGHI"
    "CDGOQSUJP"
    "EFHKLTIYN"
    "AEHKMNORSTWXZ";
/// Picture units per font unit: a capital is 21 font units high, 42 units here.
constexpr double enlargement = 2;
constexpr double capitalHeight = 21;

std::string number(double value) {
    return base::trim(base::str(std::round(value * 100) / 100));
}

/// A move or a line from one point to the next, as length and angle counter-clockwise from the right.
std::string step(platform::PointF from, platform::PointF to, bool draws) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return {};
    double angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
    if (angle < 0) angle += 360;
    return (draws ? "" : "B") + number(length) + "," + number(angle) + ",";
}

/// The letter centred on the picture's start point.
std::string commands(const std::vector<fonts::Stroke>& strokes) {
    const double advance = strokes.empty() ? 0 : strokes.back().to.x;
    const platform::PointF centre{advance / 2, capitalHeight / 2};
    const auto place = [&](platform::Point at) {
        return platform::PointF{(at.x - centre.x) * enlargement, (at.y - centre.y) * enlargement};
    };
    std::string line;
    platform::PointF pen{0, 0};
    // The last stroke leads to the next letter's origin, and is no part of this one.
    for (size_t index = 0; index + 1 < strokes.size(); ++index) {
        const platform::PointF to = place(strokes[index].to);
        line += step(pen, to, strokes[index].draws);
        pen = to;
    }
    return line;
}

}  // namespace

void generate(Output& output) {
    const fonts::StrokeGlyphs glyphs = fonts::readStrokeFile(base::readFile(output.built("vec/char").string()));
    std::vector<std::string> lines{base::format("%3d", static_cast<int>(letters.size())) + std::string(letters)};
    for (const char letter : letters) {
        lines.push_back(commands(glyphs[static_cast<unsigned char>(letter)]));
        lines.push_back(std::string("*") + letter);
    }
    output.writeText("vec/SEEKLET.VEC", lines);
}

}  // namespace databuild
