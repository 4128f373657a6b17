#pragma once

#include "base/code_page.h"
#include "platform/canvas.h"

namespace fonts {

inline constexpr platform::Size lineFontCell{8, 16};

/// The font and colour with which a program prints on a canvas. Printing a character that has no glyph changes them.
struct PrintState {
    platform::Font font;
    platform::Colour colour;
};

/// The ways in which programs use the line font differently.
struct LineFontOptions {
    /// Says which character is printed for a code without a glyph.
    base::CodePage page = base::CodePage::Oem850;
    /// Otherwise codes below 128 without a glyph show nothing.
    bool printsLowerHalf = true;
    /// Otherwise printing sets the font to 8 points first.
    bool keepsFontSize = false;
    /// Draws 128, 181, 198 and 228 as Ç, A, ã and õ.
    bool portugueseLetters = false;
};

/// The line font of 6witness.
inline constexpr LineFontOptions streetSceneFont{
    .printsLowerHalf = false, .keepsFontSize = true, .portugueseLetters = true};

/// Draws the character with an OEM code from 0 to 255 in the cell whose top left corner is `at`, without clearing the
/// cell. A code without a glyph is printed.
void DOSChr(platform::Canvas& target, platform::Point at, int code, platform::Colour colour, PrintState& state,
            const LineFontOptions& options = {});
/// The same for a caller that prints nothing else.
void DOSChr(platform::Canvas& target, platform::Point at, int code, platform::Colour colour,
            const LineFontOptions& options = {});

}  // namespace fonts
