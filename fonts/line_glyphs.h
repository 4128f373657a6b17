#pragma once

#include <string_view>

namespace fonts {

/// The shapes of a code's glyph, separated by blanks, or nothing when it has none. In pixels from the cell's corner,
/// "1,2-7,2" is a line that stops short of its second point, "B1,2-2,8" a box, "F1,2-6,8" a filled box, "P2,4" a point.
std::string_view lineGlyph(int code);

/// The same for the few letters that are drawn only on request.
std::string_view portugueseLineGlyph(int code);

}  // namespace fonts
