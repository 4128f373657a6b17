#include "exercises/6alike/box_glyphs.h"

#include <initializer_list>

namespace alike {
namespace {

/// A stroke of a glyph, as offsets from the reference point: a line from (x1, y1) to (x2, y2); one that goes on
/// from the end of the previous stroke; or a filled box.
struct Stroke {
    enum Kind { Line, On, Box };
    Kind kind;
    int x1, y1, x2 = 0, y2 = 0;
};

struct Glyph {
    unsigned char code;
    std::initializer_list<Stroke> strokes;
    int advance;
};

constexpr Stroke line(int x1, int y1, int x2, int y2) {
    return {Stroke::Line, x1, y1, x2, y2};
}
constexpr Stroke on(int x, int y) {
    return {Stroke::On, x, y};
}
constexpr Stroke box(int x1, int y1, int x2, int y2) {
    return {Stroke::Box, x1, y1, x2, y2};
}

const Glyph glyphs[] = {
    {179, {line(0, -21, 0, 8)}, 4},
    {180, {line(0, -7, 8, -7), line(8, -21, 8, 8)}, 12},
    {183, {line(0, -7, 16, -7), on(16, 8), line(8, -7, 8, 8)}, 20},
    {185, {line(0, -10, 8, -10), on(8, -22), line(0, -4, 8, -4), on(8, 8), line(16, -21, 16, 8)}, 20},
    {187, {line(0, -4, 8, -4), on(8, 8), line(0, -10, 16, -10), on(16, 8)}, 20},
    {188, {line(0, -10, 8, -10), on(8, -22), line(0, -4, 16, -4), on(16, -22)}, 20},
    {193, {line(0, -7, 17, -7), line(8, -7, 8, -22)}, 16},
    {194, {line(0, -7, 17, -7), line(8, -7, 8, 8)}, 16},
    {195, {line(0, -7, 16, -7), line(0, -21, 0, 8)}, 8},
    {196, {line(0, -7, 17, -7)}, 16},
    {197, {line(0, -7, 17, -7), line(8, -21, 8, 8)}, 16},
    {200, {line(0, -21, 0, -4), on(17, -4), line(8, -21, 8, -10), on(17, -10)}, 16},
    {201, {line(0, 7, 0, -10), on(17, -10), line(8, 7, 8, -4), on(17, -4)}, 16},
    {202, {line(0, -4, 25, -4), line(0, -10, 8, -10), on(8, -22), line(16, -21, 16, -10), on(25, -10)}, 24},
    {203, {line(0, -10, 25, -10), line(0, -4, 8, -4), on(8, 8), line(16, 7, 16, -4), on(25, -4)}, 24},
    {204, {line(0, -21, 0, 8), line(8, -21, 8, -10), on(17, -10), line(8, 7, 8, -4), on(17, -4)}, 16},
    {205, {line(0, -10, 17, -10), line(0, -4, 17, -4)}, 16},
    {206,
     {line(0, -10, 8, -10), on(8, -22), line(16, -21, 16, -10), on(25, -10), line(0, -4, 8, -4), on(8, 8),
      line(16, 7, 16, -4), on(25, -4)},
     24},
    {207, {line(0, -10, 17, -10), line(8, -10, 8, -22), line(0, -4, 17, -4)}, 16},
    {208, {line(6, -8, 6, -22), line(14, -8, 14, -22), line(0, -7, 17, -7)}, 16},
    {209, {line(8, -4, 8, 8), line(0, -10, 17, -10), line(0, -4, 17, -4)}, 16},
    {210, {line(0, -7, 17, -7), line(6, -7, 6, 8), line(14, -7, 14, 8)}, 16},
    {214, {line(0, -7, 17, -7), line(0, -7, 0, 8), line(8, -7, 8, 8)}, 16},
    {215, {line(0, -7, 25, -7), line(8, -21, 8, 8), line(16, -21, 16, 8)}, 24},
    {217, {line(0, -7, 8, -7), on(8, -22)}, 12},
    {218, {line(0, 8, 0, -7), on(9, -7)}, 8},
    {219, {box(0, -21, 16, 0)}, 16},
    {220, {box(0, -11, 16, 0)}, 16},
    {221, {box(0, -21, 8, 0)}, 8},
    {222, {box(9, -21, 17, 0)}, 17},
    {223, {box(0, -21, 16, -10)}, 16},
    {240, {box(0, -14, 17, -13), box(0, -9, 17, -8), box(0, -4, 17, -3)}, 21},
};

/// A line with its end pixel set, as the strokes of the texts are drawn.
void stroke(platform::Canvas& target, platform::Point from, platform::Point to, platform::Colour colour) {
    target.line(platform::PointF(from), platform::PointF(to), colour);
    target.point(platform::PointF(to), colour);
}

}  // namespace

std::optional<int> drawBoxGlyph(platform::Canvas& target, platform::Point origin, unsigned char code,
                                platform::Colour colour) {
    for (const Glyph& glyph : glyphs) {
        if (glyph.code != code) continue;
        platform::Point last = origin;
        for (const Stroke& part : glyph.strokes) {
            const platform::Point a{origin.x + part.x1, origin.y + part.y1};
            const platform::Point b{origin.x + part.x2, origin.y + part.y2};
            switch (part.kind) {
                case Stroke::Line:
                    stroke(target, a, b, colour);
                    last = b;
                    break;
                case Stroke::On:
                    stroke(target, last, a, colour);
                    last = a;
                    break;
                case Stroke::Box:
                    target.fillRect(platform::Rect::fromEdges(a.x, a.y, b.x + 1, b.y + 1), colour);
                    last = b;
                    break;
            }
        }
        return origin.x + glyph.advance;
    }
    return std::nullopt;
}

}  // namespace alike
