#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "databuild/pictures/grid.h"
#include "platform/colour.h"

namespace databuild {

using Outline = std::vector<platform::PointF>;

/// Flat-coloured shapes, the lowest first.
struct Artwork {
    struct Shape {
        std::vector<Outline> outlines;
        platform::Colour colour;
        double opacity = 1;
    };

    std::vector<Shape> shapes;
};

/// Reads the paths, circles and ellipses of an SVG drawing; anything else in it is left out.
Artwork parseSvg(std::string_view svg);

/// An emoji of the package ruby-gemojione by its hexadecimal code, such as "1F34E".
Artwork emojiArtwork(const std::string& code);

/// Paints the artwork, centred and `margin` cells from the nearest edges. A cell is 0xffRRGGBB, or 0 outside the
/// shapes.
Grid<std::uint32_t> paint(const Artwork& artwork, platform::Size size, int margin);

}  // namespace databuild
