#pragma once

#include <string_view>

#include "formats/palette_file.h"

/// What a program's profile and its forms' styles say about colours, without the palette itself (palette.h).
namespace runtime {

/// The slots that every palette has.
inline constexpr int paletteBackgroundSlot = 0;
inline constexpr int paletteTextSlot = 1;

/// How the numbers of the colour table and of colour lines are read.
enum class ColourReading {
    /// Every field counts, a value beyond 255 or a missing one is refused, and a bad colour line is a base::Error of
    /// the current place. The table has one entry beyond the file, for a picture file to define.
    Strict,
    /// Empty fields take no place, values keep their low byte, a missing one counts as 0, and a bad colour line is a
    /// fault of the file that holds it. The table is the file's. The full-screen programs read so.
    Lenient,
};

/// The file with the colour table, and the sizes of that table and of the palette drawn from it.
struct PaletteStyle {
    std::string_view file = formats::palette64Name;
    int fileEntries = 64;
    int slots = 17;
    ColourReading reading = ColourReading::Strict;
    /// With lenient reading all the same, the table has the entry beyond the file that strict reading gives it, and a
    /// colour line's number beyond the table is the error of the step that reads the line, as a forms-based program's
    /// fault is, rather than a fault of the file that holds it.
    bool indexBeyondTableIsError = false;
};

}  // namespace runtime
