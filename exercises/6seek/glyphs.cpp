#include "exercises/6seek/glyphs.h"

#include <algorithm>
#include <cmath>

#include "fonts/line_font.h"

namespace seek {
namespace {

constexpr platform::Size lineCell = fonts::lineFontCell;
constexpr platform::Size strokeCell{30, 30};
constexpr int strokeBaseline = 23;

}  // namespace

fonts::StrokeStyle StrokeSize::style(platform::Colour colour, platform::Point origin) const {
    if (!small) return {.colour = colour};
    const double f = factor();
    return {.colour = colour, .map = [origin, f](platform::PointF at) {
                return platform::PointF{origin.x + (at.x - origin.x) * f, origin.y + (at.y - origin.y) * f};
            }};
}

int StrokeSize::width(const fonts::StrokeFont& font, std::string_view codes) const {
    return static_cast<int>(font.textWidth(codes) * factor());
}

platform::Canvas GlyphCache::render(unsigned char code, platform::Colour colour) const {
    const platform::Size cell = strokes_ ? strokeCell : lineCell;
    platform::Canvas design(cell, platform::colours::black);
    if (strokes_) {
        const platform::Point origin{0, strokeBaseline};
        platform::Canvas drawn(cell, platform::colours::black);
        strokes_->OutText(drawn, origin, std::string(1, static_cast<char>(code)), size_.style(colour, origin));
        // A letter of a line is a symbol to be searched, not a text to be read, and its strokes may touch its
        // neighbours': only its pixels are kept.
        std::copy_n(drawn.pixels(), cell.width * cell.height, design.editPixels(design.bounds()));
    } else {
        fonts::DOSChr(design, {0, 0}, code, colour);
    }
    // The cell's size on the screen, at least a pixel each way.
    const platform::Size screenPixels{std::max(1, static_cast<int>(std::lround(scale_.scaleX(cell.width)))),
                                      std::max(1, static_cast<int>(std::lround(scale_.scaleY(cell.height))))};
    return design.scaled(screenPixels);
}

const platform::Canvas& GlyphCache::glyph(unsigned char code, platform::Colour colour) {
    const auto key = std::pair{code, colour.pixel()};
    auto found = cells_.find(key);
    if (found == cells_.end()) found = cells_.emplace(key, render(code, colour)).first;
    return found->second;
}

void GlyphCache::draw(runtime::Sketch sketch, runtime::DesignPoint topLeft, unsigned char code,
                      platform::Colour colour) {
    sketch.copy(glyph(code, colour), topLeft, {.key = platform::colours::black});
}

}  // namespace seek
