#pragma once

#include <string>
#include <vector>

#include "exercises/6seek/glyphs.h"

namespace seek {

/// Texts of the stroked font, each drawn once at its design size on a strip of its own, to be stretched to the
/// screen where it is shown.
class TextStrip {
public:
    static constexpr int height = 32;
    static constexpr int baseline = 24;

    TextStrip(fonts::StrokeFont& font, const std::vector<std::string>& texts, platform::Colour ink,
              platform::Colour paper, StrokeSize size = {});

    int width(int index) const { return widths_.at(index); }
    /// With the middle of its top edge at that design place.
    void draw(runtime::Sketch sketch, int index, runtime::DesignPoint topMiddle) const;

private:
    std::vector<platform::Canvas> strips_;
    std::vector<int> widths_;
};

}  // namespace seek
