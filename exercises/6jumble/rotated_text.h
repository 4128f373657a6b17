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

/// Copies the pixels of `layer` that are not `blank` on to `target`, with the layer's corner at `at`. Letters that
/// overlap on purpose are stamped so, as a picture rather than as printed text.
void stamp(platform::Canvas& target, const platform::Canvas& layer, platform::Point at, platform::Colour blank);

/// An angle in whole degrees from 0 to 359.
int wholeDegrees(double degrees);

}  // namespace jumble
