// The letters with which the yes-no tasks draw colour words: outlines around the strokes of the stroke font, each
// filled when the exercise asks for it. A letter stands on the middle of its foot and fits its advance, as wide as
// the text output reserves for it.

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/error.h"
#include "base/file.h"
#include "base/number.h"
#include "base/text.h"
#include "databuild/generator.h"
#include "fonts/stroke_font.h"

namespace databuild {
namespace {

using platform::PointF;

/// The characters in the order of the pictures: what upper-casing can give of the colour words of any language of the
/// suite, and the punctuation that may stand in a word.
const std::vector<std::string> characters{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
                                          "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "Ä", "Ö", "Ü", "Å",
                                          "Æ", "Ø", "Á", "À", "Â", "É", "È", "Ê", "Í", "Ì", "Î", "Ó", "Ò", "Ô", "Ú",
                                          "Ù", "Û", "Ç", "Ñ", ".", ",", "-", "'", "!", "?", ":", "(", ")"};

/// Half the room that the text output gives a character, in picture units; the letters of the narrow classes get
/// less.
double halfAdvance(const std::string& character) {
    constexpr double base = 62;
    if (character == "M") return base / 2 + base / 16;
    if (character == "N") return base / 2 - base / 22;
    if (character == "I") return base / 2 - base / 3.5;
    if (std::string_view("-EFLPSTXY").find(character) != std::string_view::npos && character.size() == 1)
        return base / 2 - base / 14;
    if (std::string_view(".:',;!").find(character) != std::string_view::npos && character.size() == 1)
        return base / 2 - base / 9;
    return base / 2;
}

/// Picture units across a stroke.
constexpr double thickness = 5.2;
/// Room left between a letter and the edge of its advance, on each side.
constexpr double sideRoom = 3;
/// From font units to picture units: capitals 31 high, and wider than the font draws them, so that they fill more of
/// their room.
constexpr double acrossScale = 2.4;
constexpr double upScale = 31.0 / 21;
/// Raster cells per picture unit, in which the outlines are found.
constexpr double cells = 8;

/// Accents stand closer above the capitals than in the font, so that they stay within the line's 44.8 units and yet
/// apart from the letter.
double upwards(double y) {
    constexpr double capital = 21;
    if (y <= capital) return y * upScale;
    const double top = capital * upScale;
    if (y <= 24) return top + (y - capital) * 7.5 / 3;
    return top + 7.5 + (y - 24) * 1.125;
}

struct Segment {
    PointF from;
    PointF to;
};

double distanceTo(PointF point, const Segment& segment) {
    const PointF along = segment.to - segment.from;
    const double squared = along.x * along.x + along.y * along.y;
    double t = 0;
    if (squared > 0) {
        const PointF offset = point - segment.from;
        t = std::clamp((offset.x * along.x + offset.y * along.y) / squared, 0.0, 1.0);
    }
    const PointF nearest{segment.from.x + t * along.x, segment.from.y + t * along.y};
    return std::hypot(point.x - nearest.x, point.y - nearest.y);
}

/// The strokes of a glyph in picture units, y upwards, centred on x 0.
std::vector<Segment> strokesOf(const std::vector<fonts::Stroke>& glyph, double half) {
    std::vector<Segment> segments;
    std::vector<PointF> points;
    platform::Point pen{0, 0};
    double left = 1e9, right = -1e9;
    // The last stroke leads to the next character's origin and is no part of the glyph.
    for (size_t index = 0; index + 1 < glyph.size(); ++index) {
        const fonts::Stroke& stroke = glyph[index];
        if (stroke.draws) {
            segments.push_back({PointF(pen), PointF(stroke.to)});
            for (const platform::Point end : {pen, stroke.to}) {
                left = std::min(left, static_cast<double>(end.x));
                right = std::max(right, static_cast<double>(end.x));
            }
        }
        pen = stroke.to;
    }
    if (segments.empty()) throw base::Error(base::ErrorCode::InvalidCall, "a letter without strokes");
    const double middle = (left + right) / 2;
    double across = acrossScale;
    const double room = 2 * (half - sideRoom) - thickness;
    if ((right - left) * across > room) across = room / (right - left);
    for (Segment& segment : segments) {
        for (PointF* end : {&segment.from, &segment.to}) *end = {(end->x - middle) * across, upwards(end->y)};
    }
    return segments;
}

/// A raster of the thickened strokes, with a rim of empty cells.
struct Raster {
    int width = 0;
    int height = 0;
    PointF origin;
    std::vector<double> distance;  // to the nearest stroke's middle line, for each cell

    bool inside(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && distance[y * width + x] <= thickness / 2;
    }
    /// The corner of cells at (x, y), in picture units.
    PointF corner(int x, int y) const { return {origin.x + x / cells, origin.y + y / cells}; }
};

Raster rasterise(const std::vector<Segment>& segments) {
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    for (const Segment& segment : segments) {
        for (const PointF end : {segment.from, segment.to}) {
            left = std::min(left, end.x), right = std::max(right, end.x);
            bottom = std::min(bottom, end.y), top = std::max(top, end.y);
        }
    }
    const double rim = thickness + 1;
    Raster raster;
    raster.origin = {std::floor(left - rim), std::floor(bottom - rim)};
    raster.width = static_cast<int>((right + rim - raster.origin.x) * cells);
    raster.height = static_cast<int>((top + rim - raster.origin.y) * cells);
    raster.distance.resize(static_cast<size_t>(raster.width * raster.height));
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            const PointF middle = raster.corner(x, y) + PointF{0.5 / cells, 0.5 / cells};
            double nearest = 1e9;
            for (const Segment& segment : segments) nearest = std::min(nearest, distanceTo(middle, segment));
            raster.distance[y * raster.width + x] = nearest;
        }
    }
    return raster;
}

/// The closed borders between inked and empty cells, corner by corner, ink on the left.
std::vector<std::vector<platform::Point>> borders(const Raster& raster) {
    // Each border edge, keyed by its start corner; a corner where two borders touch has two.
    std::multimap<std::pair<int, int>, std::pair<int, int>> edges;
    for (int y = -1; y < raster.height; ++y) {
        for (int x = -1; x < raster.width; ++x) {
            const bool here = raster.inside(x, y);
            // Between cell (x, y) and the one to its right, and the one above it.
            if (here != raster.inside(x + 1, y)) {
                if (here) {
                    edges.insert({{x + 1, y}, {x + 1, y + 1}});
                } else {
                    edges.insert({{x + 1, y + 1}, {x + 1, y}});
                }
            }
            if (here != raster.inside(x, y + 1)) {
                if (here) {
                    edges.insert({{x + 1, y + 1}, {x, y + 1}});
                } else {
                    edges.insert({{x, y + 1}, {x + 1, y + 1}});
                }
            }
        }
    }
    std::vector<std::vector<platform::Point>> loops;
    while (!edges.empty()) {
        std::vector<platform::Point> loop;
        auto edge = edges.begin();
        const std::pair<int, int> start = edge->first;
        std::pair<int, int> from = start, to = edge->second;
        edges.erase(edge);
        loop.push_back({from.first, from.second});
        while (to != start) {
            const std::pair<int, int> heading{to.first - from.first, to.second - from.second};
            auto [first, last] = edges.equal_range(to);
            if (first == last) throw base::Error(base::ErrorCode::InvalidCall, "an open letter border");
            // Where two borders touch, turn so that inked cells that touch only at a corner stay apart.
            auto chosen = first;
            for (auto candidate = first; candidate != last; ++candidate) {
                const std::pair<int, int> next{candidate->second.first - to.first,
                                               candidate->second.second - to.second};
                const int turn = heading.first * next.second - heading.second * next.first;
                if (turn < 0) chosen = candidate;
            }
            loop.push_back({to.first, to.second});
            from = to;
            to = chosen->second;
            edges.erase(chosen);
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

/// Keeps the corners that the loop needs to stay within `tolerance` of its cells' border.
void simplify(const std::vector<PointF>& points, size_t first, size_t last, double tolerance, std::vector<bool>& keep) {
    if (last <= first + 1) return;
    double farthest = 0;
    size_t at = first;
    for (size_t index = first + 1; index < last; ++index) {
        const double away = distanceTo(points[index], {points[first], points[last]});
        if (away > farthest) farthest = away, at = index;
    }
    if (farthest <= tolerance) return;
    keep[at] = true;
    simplify(points, first, at, tolerance, keep);
    simplify(points, at, last, tolerance, keep);
}

std::vector<PointF> smoothed(const Raster& raster, const std::vector<platform::Point>& loop) {
    std::vector<PointF> points;
    for (const platform::Point corner : loop) points.push_back(raster.corner(corner.x, corner.y));
    // The loop is cut at its start and at the corner farthest from it, so that both halves can be simplified.
    size_t opposite = 0;
    double farthest = 0;
    for (size_t index = 0; index < points.size(); ++index) {
        const double away = std::hypot(points[index].x - points[0].x, points[index].y - points[0].y);
        if (away > farthest) farthest = away, opposite = index;
    }
    points.push_back(points[0]);
    std::vector<bool> keep(points.size(), false);
    keep[0] = keep[opposite] = keep.back() = true;
    constexpr double tolerance = 0.12;
    simplify(points, 0, opposite, tolerance, keep);
    simplify(points, opposite, points.size() - 1, tolerance, keep);
    std::vector<PointF> result;
    for (size_t index = 0; index + 1 < points.size(); ++index) {
        if (keep[index]) result.push_back(points[index]);
    }
    return result;
}

/// Fill seeds: in each part of the letter the cell farthest inside it, which lies on a stroke's middle line.
std::vector<PointF> seeds(const Raster& raster) {
    std::vector<int> part(raster.distance.size(), -1);
    std::vector<PointF> result;
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            if (!raster.inside(x, y) || part[y * raster.width + x] >= 0) continue;
            const int number = static_cast<int>(result.size());
            std::vector<platform::Point> open{{x, y}};
            part[y * raster.width + x] = number;
            platform::Point best{x, y};
            while (!open.empty()) {
                const platform::Point cell = open.back();
                open.pop_back();
                if (raster.distance[cell.y * raster.width + cell.x] < raster.distance[best.y * raster.width + best.x])
                    best = cell;
                for (const platform::Point step : {platform::Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const platform::Point next = cell + step;
                    if (!raster.inside(next.x, next.y) || part[next.y * raster.width + next.x] >= 0) continue;
                    part[next.y * raster.width + next.x] = number;
                    open.push_back(next);
                }
            }
            result.push_back(raster.corner(best.x, best.y) + PointF{0.5 / cells, 0.5 / cells});
        }
    }
    return result;
}

std::string number(double value) {
    std::string text = base::format("%.2f", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

/// Writes moves and lines as length and direction, each from where the previous step really ended, so that the
/// small roundings of the numbers do not add up.
class Turtle {
public:
    std::string step(PointF to, bool draws) {
        const double length = std::hypot(to.x - at_.x, to.y - at_.y);
        if (length < 0.005) return {};
        double angle = std::atan2(to.y - at_.y, to.x - at_.x) * 180 / std::numbers::pi;
        if (angle < 0) angle += 360;
        const std::string lengthText = number(length), angleText = number(angle);
        const double written = base::val(lengthText) * 1, turned = base::val(angleText) * std::numbers::pi / 180;
        at_ = {at_.x + written * std::cos(turned), at_.y + written * std::sin(turned)};
        return (draws ? "" : "B") + lengthText + "," + angleText + ",";
    }
    void jump(PointF to) { at_ = to; }

private:
    PointF at_{0, 0};
};

/// The picture's lines: each border a loop that closes on its stored start, then a fill in each part.
std::vector<std::string> picture(const std::vector<fonts::Stroke>& glyph, double half) {
    const Raster raster = rasterise(strokesOf(glyph, half));
    std::vector<std::string> lines;
    Turtle turtle;
    constexpr int startSlot = 1;
    for (const std::vector<platform::Point>& loop : borders(raster)) {
        const std::vector<PointF> points = smoothed(raster, loop);
        std::string line = turtle.step(points[0], false) + base::format("M%d,", startSlot);
        for (size_t index = 1; index < points.size(); ++index) {
            line += turtle.step(points[index], true);
            if (line.size() > 200) lines.push_back(std::move(line)), line.clear();
        }
        line += base::format("Z%d,", startSlot);
        turtle.jump(points[0]);
        lines.push_back(std::move(line));
    }
    std::string fills;
    for (const PointF seed : seeds(raster)) fills += turtle.step(seed, false) + "f-1,";
    lines.push_back(fills);
    return lines;
}

}  // namespace

void generate(Output& output) {
    const fonts::StrokeGlyphs glyphs = fonts::readStrokeFile(base::readFile(output.built("vec/char").string()));
    std::string header = base::format("%2d ", static_cast<int>(characters.size()));
    for (const std::string& character : characters) header += character;
    std::vector<std::string> lines{header};
    for (const std::string& character : characters) {
        const std::string code = base::encode(character, base::CodePage::Oem850);
        if (code.size() != 1) throw base::Error(base::ErrorCode::InvalidCall, "no OEM letter: " + character);
        const std::vector<std::string> commands =
            picture(glyphs[static_cast<unsigned char>(code[0])], halfAdvance(character));
        lines.insert(lines.end(), commands.begin(), commands.end());
        lines.push_back("*" + character);
    }
    output.writeText("vec/alfa.vec", lines);
}

}  // namespace databuild
