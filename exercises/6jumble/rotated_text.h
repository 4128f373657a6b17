#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace jumble {

/// Where the point that a rotated character is placed by lies in its cell.
enum class Anchor {
    Centre,
    /// The middle of the character on its base line.
    BaseLine,
};

/// Draws one character turned by `degrees` counter-clockwise about its anchor, which lies at `at`.
void drawTurned(platform::Canvas& canvas, platform::PointF at, Anchor anchor, std::string_view character,
                const platform::Font& font, platform::Colour colour, double degrees, bool crisp);

/// An angle in whole degrees from 0 to 359.
int wholeDegrees(double degrees);

}  // namespace jumble
