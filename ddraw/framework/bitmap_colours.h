#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/colour.h"

// Surfaces are always true-colour. These describe pictures of other depths.

namespace ddraw {

using PaletteEntries = std::array<platform::Colour, 256>;

/// The working colours between the twenty that an 8-bit picture reserves for the system.
PaletteEntries BuildPaletteEntries(std::span<const platform::Colour, 16> palette16);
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
