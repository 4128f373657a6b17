#pragma once

#include <optional>

#include "platform/canvas.h"

namespace alike {

/// Whether the code is one that the texts draw as box lines or blocks: 179 to 223 and 240.
constexpr bool isBoxCode(unsigned char code) {
    return (code >= 179 && code <= 223) || code == 240;
}

/// Draws the box-drawing or block character `code` with its reference point at `origin`, in pixels of `target`; a
/// full vertical stroke reaches from 21 above to 8 below, so that lines 29 pixels apart join. Returns the x of the
/// next character, or nothing for a code without a glyph of its own.
std::optional<int> drawBoxGlyph(platform::Canvas& target, platform::Point origin, unsigned char code,
                                platform::Colour colour);

}  // namespace alike
