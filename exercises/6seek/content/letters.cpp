// The pictures of the picture search: capital letters traced from the stroked font, so that each picture is its own
// answer letter; outlined shapes; and everyday things from the picture library. The answer letter of a shape or a
// thing is the first letter of its name, so those files come in one version for each language.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/file.h"
#include "base/number.h"
#include "base/text.h"
#include "databuild/generator.h"
#include "databuild/pictures/library.h"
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

/// The count left-aligned in the first three columns and followed by a blank, as every reader of the picture files
/// takes it; the letters then stand from the fourth column on, where the search reads them.
std::string countField(size_t count) {
    if (count > 99) throw base::Error(base::ErrorCode::InvalidCall, "more pictures than a count field holds");
    return base::padRight(std::to_string(count), 3);
}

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

/// A closed outline through the points, drawn from the picture's start point, which is left by a move.
std::string outline(const std::vector<platform::PointF>& points) {
    std::string line;
    platform::PointF pen{0, 0};
    for (size_t index = 0; index <= points.size(); ++index) {
        // The pictures' angles run counter-clockwise, so y grows upwards there.
        const platform::PointF point = points[index % points.size()];
        const platform::PointF to{point.x, -point.y};
        line += step(pen, to, index > 0);
        pen = to;
    }
    return line;
}

/// Points on an arc around the centre, from one angle to the other in degrees; y grows downwards.
void addArc(std::vector<platform::PointF>& points, platform::PointF centre, double radius, double from, double to,
            int steps) {
    for (int index = 0; index <= steps; ++index) {
        const double angle = (from + (to - from) * index / steps) * std::numbers::pi / 180;
        points.push_back({centre.x + radius * std::cos(angle), centre.y - radius * std::sin(angle)});
    }
}

struct Shape {
    char english;
    char german;
    std::vector<platform::PointF> points;
};

/// Eight shapes about as large as the letters (42 units), with y growing downwards.
std::vector<Shape> shapes() {
    std::vector<Shape> result;
    std::vector<platform::PointF> circle;
    addArc(circle, {0, 0}, 20, 0, 345, 23);
    result.push_back({'C', 'K', circle});  // circle, Kreis
    std::vector<platform::PointF> heart;
    for (int index = 0; index < 32; ++index) {
        const double t = 2 * std::numbers::pi * index / 32;
        const double x = 16 * std::pow(std::sin(t), 3);
        const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        heart.push_back({x * 1.3, -y * 1.3 - 2});
    }
    result.push_back({'H', 'H', heart});  // heart, Herz
    std::vector<platform::PointF> star;
    for (int index = 0; index < 10; ++index) {
        const double angle = (90 + 36 * index) * std::numbers::pi / 180;
        const double radius = index % 2 == 0 ? 22 : 9;
        star.push_back({radius * std::cos(angle), -radius * std::sin(angle) + 2});
    }
    result.push_back({'S', 'S', star});  // star, Stern
    std::vector<platform::PointF> moon;
    addArc(moon, {0, 0}, 20, 60, 300, 16);
    const double innerRadius = std::hypot(10 - 8, 20 * std::sin(std::numbers::pi / 3));
    const double innerEnd = std::atan2(20 * std::sin(std::numbers::pi / 3), 2) * 180 / std::numbers::pi;
    addArc(moon, {8, 0}, innerRadius, 360 - innerEnd, innerEnd, 16);
    moon.pop_back();
    moon.erase(moon.begin() + 17);
    result.push_back({'M', 'M', moon});                             // moon, Mond
    result.push_back({'T', 'D', {{0, -20}, {22, 18}, {-22, 18}}});  // triangle, Dreieck
    result.push_back({'A', 'P', {{-22, -6}, {4, -6}, {4, -18}, {22, 0}, {4, 18}, {4, 6}, {-22, 6}}});  // arrow, Pfeil
    result.push_back({'D', 'R', {{0, -22}, {16, 0}, {0, 22}, {-16, 0}}});                              // diamond, Raute
    result.push_back({'F', 'F', {{-14, 22}, {-14, -20}, {16, -12}, {-10, -4}, {-10, 22}}});            // flag, Fahne
    return result;
}

/// Everyday things with their initials in English and in German, none twice in one language.
struct Thing {
    std::string name;
    char english;
    char german;
};
const std::vector<Thing> things{{"house", 'H', 'H'}, {"tree", 'T', 'B'},     {"fish", 'F', 'F'},
                                {"apple", 'A', 'A'}, {"sun", 'S', 'S'},      {"umbrella", 'U', 'R'},
                                {"bell", 'B', 'G'},  {"mushroom", 'M', 'P'}, {"candle", 'C', 'K'}};

void writeShapes(Output& output) {
    const std::vector<Shape> all = shapes();
    for (const bool german : {false, true}) {
        std::string letters;
        for (const Shape& shape : all) letters += german ? shape.german : shape.english;
        std::vector<std::string> lines{countField(all.size()) + letters};
        for (const Shape& shape : all) {
            lines.push_back(outline(shape.points));
            lines.push_back(std::string("*") + (german ? shape.german : shape.english));
        }
        output.writeText(german ? "vec/SEEKSHPD.VEC" : "vec/SEEKSHP.VEC", lines);
    }
}

void writeThings(Output& output) {
    const PictureSet library = pictureLibrary(output);
    std::vector<std::string> names;
    for (const Thing& thing : things) names.push_back(thing.name);
    const PictureSet set = picturesNamed(library, names);
    for (const bool german : {false, true}) {
        std::string letters;
        for (const Thing& thing : things) letters += german ? thing.german : thing.english;
        std::vector<std::string> lines{countField(things.size()) + letters};
        for (size_t index = 0; index < set.size(); ++index) {
            lines.insert(lines.end(), set[index].commands.begin(), set[index].commands.end());
            lines.push_back("*" + set[index].name.in(german ? "D" : "USA"));
        }
        output.writeText(german ? "vec/SEEKTHGD.VEC" : "vec/SEEKTHG.VEC", lines);
    }
}

}  // namespace

void generate(Output& output) {
    writeShapes(output);
    writeThings(output);
    const fonts::StrokeGlyphs glyphs = fonts::readStrokeFile(base::readFile(output.built("vec/char").string()));
    std::vector<std::string> lines{countField(letters.size()) + std::string(letters)};
    for (const char letter : letters) {
        lines.push_back(commands(glyphs[static_cast<unsigned char>(letter)]));
        lines.push_back(std::string("*") + letter);
    }
    output.writeText("vec/SEEKLET.VEC", lines);
}

}  // namespace databuild
