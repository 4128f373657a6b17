#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "vector/interpreter.h"
#include "vector/vec_file.h"

namespace hue {

/// The room of each character is derived from this many picture units.
inline constexpr double letterWidth = 62;
/// The characters' feet lie this many picture units below the top of the line.
inline constexpr double lineHeight = 44.8;

/// Half the room of a capital or a sign, in picture units.
int vectorCharHalfWidth(char32_t character);

/// The angle as whole degrees from 0 to 359; the rounded angle is stored back.
int wrapAngle(double& angle);

/// How a line of letter pictures is drawn.
struct VectorTextStyle {
    /// Palette slot.
    int colour = 0;
    /// Pixels for four picture units.
    double scale = 4;
    bool fill = true;
    /// The direction of the line, degrees counter-clockwise from the right.
    double angle = 0;
    /// Degrees by which the line turns at each character.
    double bend = 0;
};

/// Text written with the pictures of a letter file, whose header lists the characters that they show, in order.
class VectorText {
public:
    explicit VectorText(vec::VecFile letters) : letters_(std::move(letters)) {}

    /// Pixels along a straight line at this scale. Small letters count as capitals.
    int width(std::string_view text, double scale) const;
    /// `topLeft` is the left end of the line's top, in pixels. A character that has no picture keeps its room.
    void draw(vec::Interpreter& interpreter, platform::Canvas& canvas, std::span<const platform::Colour> palette,
              platform::Point topLeft, std::string_view text, const VectorTextStyle& style) const;

private:
    /// From 0, or -1.
    int pictureOf(char32_t character) const;

    vec::VecFile letters_;
};

}  // namespace hue
