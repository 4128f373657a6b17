#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace fonts {

/// A step of a glyph, from the character's origin on the baseline with y growing upwards; each from -63 to 64.
struct Stroke {
    platform::Point to;
    /// A line to the point; otherwise a move.
    bool draws = false;

    friend bool operator==(const Stroke&, const Stroke&) = default;
};

/// The glyphs by their OEM codes. A glyph's last stroke leads to the origin of the next character.
using StrokeGlyphs = std::array<std::vector<Stroke>, 256>;

/// Throws base::Error when an offset or a glyph reaches beyond the end of the file.
StrokeGlyphs readStrokeFile(std::string_view bytes);
/// The file with the codes from 32 on. Throws base::Error when a point or the whole does not fit the format.
std::string strokeFileBytes(const StrokeGlyphs& glyphs);

/// How the strokes of a text appear.
struct StrokeStyle {
    platform::Colour colour;
    /// In pixels.
    int thickness = 1;
    /// From the text's coordinates to pixels; without it they are pixels.
    std::function<platform::PointF(platform::PointF)> map = {};
};

/// Draws and measures texts of OEM bytes (see base::encode). Codes that the font lacks are skipped.
class StrokeFont {
public:
    explicit StrokeFont(StrokeGlyphs glyphs) : glyphs_(std::move(glyphs)) {}
    /// Throws base::Error when the file is missing or damaged.
    static StrokeFont LoadFont(std::string_view path);

    /// `origin` is the start of the baseline. Returns where the next character would start.
    platform::Point OutText(platform::Canvas& target, platform::Point origin, std::string_view codes,
                            const StrokeStyle& style);
    int textWidth(std::string_view codes) const;

private:
    platform::Point DrawCharacter(platform::Canvas& target, platform::Point pen, unsigned char code,
                                  const StrokeStyle& style);

    StrokeGlyphs glyphs_;
    /// Where the previous stroke ended; a glyph that begins with a line joins on here.
    platform::Point last_;
};

}  // namespace fonts
