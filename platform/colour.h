#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {

/// An opaque colour. Components outside 0 to 255 are limited to that range.
struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr Colour() = default;
    constexpr Colour(int red, int green, int blue) : r(limited(red)), g(limited(green)), b(limited(blue)) {}

    /// From 0xRRGGBB, the form of a canvas's pixels.
    static constexpr Colour fromPixel(std::uint32_t pixel) {
        return {static_cast<int>(pixel >> 16 & 0xff), static_cast<int>(pixel >> 8 & 0xff),
                static_cast<int>(pixel & 0xff)};
    }
    constexpr std::uint32_t pixel() const { return 0xff000000u | static_cast<std::uint32_t>(r << 16 | g << 8 | b); }

    /// From red + 256 * green + 65536 * blue, the form in which data files hold a colour as one number.
    static constexpr Colour fromNumber(std::uint32_t number) {
        const Colour swapped = fromPixel(number);
        return {swapped.b, swapped.g, swapped.r};
    }
    constexpr int number() const { return b << 16 | g << 8 | r; }

    friend constexpr bool operator==(Colour, Colour) = default;

private:
    static constexpr std::uint8_t limited(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }
};

namespace colours {

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour darkBlue{0, 0, 128};
inline constexpr Colour darkGreen{0, 128, 0};
inline constexpr Colour darkCyan{0, 128, 128};
inline constexpr Colour darkRed{128, 0, 0};
inline constexpr Colour darkMagenta{128, 0, 128};
inline constexpr Colour darkYellow{128, 128, 0};
inline constexpr Colour lightGrey{192, 192, 192};
inline constexpr Colour grey{128, 128, 128};
inline constexpr Colour blue{0, 0, 255};
inline constexpr Colour green{0, 255, 0};
inline constexpr Colour cyan{0, 255, 255};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour magenta{255, 0, 255};
inline constexpr Colour yellow{255, 255, 0};
inline constexpr Colour white{255, 255, 255};

/// The 16 basic colours by their numbers.
inline constexpr std::array<Colour, 16> basic{black,      darkBlue,  darkGreen, darkCyan, darkRed, darkMagenta,
                                              darkYellow, lightGrey, grey,      blue,     green,   cyan,
                                              red,        magenta,   yellow,    white};

// The colours of raised and sunken things, from the lit edge to the darkest one, and of ordinary controls.
inline constexpr Colour buttonHighlight = white;
inline constexpr Colour buttonLight{227, 227, 227};
inline constexpr Colour buttonFace{212, 208, 200};
inline constexpr Colour buttonShadow = grey;
inline constexpr Colour buttonDarkShadow{64, 64, 64};
inline constexpr Colour buttonText = black;
inline constexpr Colour disabledText = grey;
inline constexpr Colour window = white;
inline constexpr Colour windowText = black;
inline constexpr Colour highlight{10, 36, 106};
inline constexpr Colour highlightText = white;

}  // namespace colours

}  // namespace platform
