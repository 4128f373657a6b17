#pragma once

#include <cstdint>

namespace formats {

/// A colour as files store it.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb white{255, 255, 255};

}  // namespace formats
