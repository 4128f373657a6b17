#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/geometry.h"

namespace databuild {

/// A closed outline; its last corner joins its first. A contour and a hole in it run in opposite directions.
using Contour = std::vector<platform::PointF>;

/// Gives the shapes of a font's glyphs as polygons.
class OutlineFont {
public:
    static constexpr const char* symbola = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";

    explicit OutlineFont(const std::filesystem::path& file = symbola);
    ~OutlineFont();

    /// The glyph at a font size of `size`, with its origin on the baseline and y growing downwards. Each curve becomes
    /// `curveSteps` straight pieces. Throws when the font lacks the character.
    std::vector<Contour> outline(char32_t character, double size, int curveSteps = 6) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

}  // namespace databuild
