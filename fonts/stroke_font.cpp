#include "fonts/stroke_font.h"

#include "base/file.h"

namespace fonts {
namespace {

using platform::Point;

Point toPixels(Point point, const StrokeStyle& style) {
    return style.map ? style.map(point).rounded() : point;
}

Point placed(Point pen, const Stroke& stroke) {
    return {pen.x + stroke.to.x, pen.y - stroke.to.y};
}

void drawSegment(platform::Canvas& target, Point from, Point to, const StrokeStyle& style) {
    for (int down = 0; down < style.thickness; ++down) {
        for (int across = 0; across < style.thickness; ++across) {
            const Point shift{across, down};
            target.line(from + shift, to + shift, style.colour);
            target.point(to + shift, style.colour);
        }
    }
}

}  // namespace

StrokeFont StrokeFont::LoadFont(std::string_view path) {
    return StrokeFont(readStrokeFile(base::readFile(path)));
}

Point StrokeFont::OutText(platform::Canvas& target, Point origin, std::string_view codes, const StrokeStyle& style) {
    Point pen = origin;
    platform::Rect covered;
    for (const unsigned char code : codes) {
        for (const Stroke& stroke : glyphs_[code]) {
            covered = covered.united(platform::Rect::at(toPixels(placed(pen, stroke), style), {1, 1}));
        }
        pen = DrawCharacter(target, pen, code, style);
    }
    if (!covered.empty()) target.noteText(base::decode(codes, base::CodePage::Oem850), covered, style.colour);
    return pen;
}

Point StrokeFont::DrawCharacter(platform::Canvas& target, Point pen, unsigned char code, const StrokeStyle& style) {
    for (const Stroke& stroke : glyphs_[code]) {
        const Point next = placed(pen, stroke);
        if (stroke.draws) drawSegment(target, toPixels(last_, style), toPixels(next, style), style);
        last_ = next;
    }
    if (!glyphs_[code].empty()) pen = last_;
    target.moveTo(pen);
    return pen;
}

int StrokeFont::textWidth(std::string_view codes) const {
    int width = 0;
    for (const unsigned char code : codes) {
        if (!glyphs_[code].empty()) width += glyphs_[code].back().to.x;
    }
    return width;
}

}  // namespace fonts
