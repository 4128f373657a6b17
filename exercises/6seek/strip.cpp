#include "exercises/6seek/strip.h"

#include <cmath>

namespace seek {

TextStrip::TextStrip(fonts::StrokeFont& font, const std::vector<std::string>& texts, platform::Colour ink,
                     platform::Colour paper, StrokeSize size) {
    for (const std::string& text : texts) {
        const int width = std::max(1, size.width(font, text));
        platform::Canvas strip(width, height, paper);
        const platform::Point origin{0, baseline};
        font.OutText(strip, origin, text, size.style(ink, origin));
        strips_.push_back(std::move(strip));
        widths_.push_back(width);
    }
}

void TextStrip::draw(runtime::Sketch sketch, int index, runtime::DesignPoint topMiddle) const {
    const int width = widths_.at(index);
    // The strip is stretched to its design size, each side rounded on its own.
    const platform::PointF cornerPixel = sketch.at({topMiddle.x - width / 2.0, topMiddle.y});
    const platform::Rect to{static_cast<int>(std::lround(cornerPixel.x)), static_cast<int>(std::lround(cornerPixel.y)),
                            static_cast<int>(std::lround(sketch.scale().scaleX(width))),
                            static_cast<int>(std::lround(sketch.scale().scaleY(height)))};
    sketch.canvas().stretch(strips_.at(index), to);
}

}  // namespace seek
