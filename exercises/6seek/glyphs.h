#pragma once

#include <map>
#include <string_view>

#include "fonts/stroke_font.h"
#include "platform/canvas.h"
#include "runtime/form/sketch.h"

namespace seek {

/// How the stroked font is drawn: at its size or at 0.7 of it.
struct StrokeSize {
    bool small = false;

    double factor() const { return small ? 0.7 : 1.0; }
    fonts::StrokeStyle style(platform::Colour colour, platform::Point origin) const;
    int width(const fonts::StrokeFont& font, std::string_view codes) const;
};

/// Characters drawn once at their design size in a cell and then stretched to the screen, to be copied where they
/// stand with black as the see-through colour.
class GlyphCache {
public:
    /// A line-font character in a cell of 8 x 16, or a stroked one on the baseline 23 of a cell of 30 x 30.
    GlyphCache(const runtime::Scale& scale, fonts::StrokeFont* strokes, StrokeSize size)
        : scale_(scale), strokes_(strokes), size_(size) {}

    const platform::Canvas& glyph(unsigned char code, platform::Colour colour);
    void draw(runtime::Sketch sketch, runtime::DesignPoint topLeft, unsigned char code, platform::Colour colour);

private:
    platform::Canvas render(unsigned char code, platform::Colour colour) const;

    const runtime::Scale& scale_;
    fonts::StrokeFont* strokes_;
    StrokeSize size_;
    std::map<std::pair<unsigned char, std::uint32_t>, platform::Canvas> cells_;
};

}  // namespace seek
