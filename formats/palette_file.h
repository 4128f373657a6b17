#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "formats/rgb.h"

/// The colour tables in the program folder: one line of red, green and blue (0 to 255) for each entry.
namespace formats {

inline constexpr std::string_view palette64Name = "stdvga64";
inline constexpr std::string_view palette16Name = "stdvga16";

/// The forms-based programs refuse a value beyond 255 with Overflow; the full-screen programs keep its low byte.
enum class ColourRange { Checked, LowByte };

/// The first `count` entries of a table.
std::vector<Rgb> readColourTable(std::string_view path, int count, ColourRange range = ColourRange::Checked);
std::array<Rgb, 64> readpal64(std::string_view path, ColourRange range = ColourRange::Checked);

}  // namespace formats
