#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/vvor.h"
#include "platform/colour.h"

namespace ddraw {

/// The 16 colours that a program works with.
using Palette = std::array<platform::Colour, 16>;

/// The standard ones.
Palette readPalette16(const formats::VvorSettings& settings);
std::array<platform::Colour, 64> readColourTable(const formats::VvorSettings& settings);
/// The entries of the 64-colour table that `colourLine` numbers. `path` is the file to blame for a bad line.
Palette readPalette64(const formats::VvorSettings& settings, std::string_view colourLine, const std::string& path);
/// "@RGB" and then groups of entry number, red, green and blue; other entries are black.
Palette ReadColorLine(std::string_view colourLine, const std::string& path);

// Surfaces are always true-colour. These describe pictures of other depths.

using PaletteEntries = std::array<platform::Colour, 256>;

/// The working colours between the twenty that an 8-bit picture reserves for the system.
PaletteEntries BuildPaletteEntries(const Palette& palette16);
/// The colour table of a BMP file, filled up with black. Nothing if the file cannot be read or is too short for one.
std::optional<PaletteEntries> PaletteFromBitmap(std::string_view path);

/// Where a colour component lies in a packed pixel.
struct MaskBits {
    int shift = 0;
    int bits = 0;

    friend bool operator==(MaskBits, MaskBits) = default;
};
MaskBits MaskShiftAndBits(std::uint32_t mask);

}  // namespace ddraw
