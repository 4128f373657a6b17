#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Uncompressed BMP files of 8 bits a pixel with a full table of 256 colours, whose pictures are shown and changed
/// through that table.
namespace formats {

inline constexpr int paletteBitmapColours = 256;
inline constexpr int bitmapFileHeaderSize = 14;
inline constexpr int bitmapInfoHeaderSize = 40;
inline constexpr int paletteBitmapDataOffset = bitmapFileHeaderSize + bitmapInfoHeaderSize + 4 * paletteBitmapColours;

/// One entry of the colour table, in the file's order of bytes.
struct BitmapColour {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t reserved = 0;

    friend bool operator==(const BitmapColour&, const BitmapColour&) = default;
};

/// The picture as the file holds it. Fields that are only copied are kept, so that a written file has them unchanged.
struct PaletteBitmap {
    std::uint32_t fileSize = 0;
    std::array<std::uint8_t, 4> reserved{};
    std::uint32_t dataOffset = paletteBitmapDataOffset;
    std::uint32_t infoHeaderSize = bitmapInfoHeaderSize;
    std::int32_t width = 0;
    /// Positive: the rows run from the bottom up.
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::int32_t xPixelsPerMetre = 3780;
    std::int32_t yPixelsPerMetre = 3780;
    std::uint32_t coloursUsed = 0;
    std::uint32_t importantColours = 0;
    std::array<BitmapColour, paletteBitmapColours> colours{};
    /// The rows as the file has them, each padded to four bytes: imageSize bytes.
    std::vector<std::uint8_t> pixels;

    /// Bytes in a row, with its padding.
    int stride() const { return (width + 3) / 4 * 4; }
    /// The index of a pixel, counted from the top left corner.
    std::uint8_t index(int x, int y) const { return pixels[static_cast<std::size_t>(row(y) * stride() + x)]; }

private:
    int row(int y) const { return height > 0 ? height - 1 - y : y; }
};

/// Why a file is refused; the message names the fault, as the program shows it.
class BadPaletteBitmap : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The first two bytes are not "BM".
inline constexpr std::string_view noBitmapMark = "ungültige Bilddatei:BM Kennung fehlt";
/// Not 8 bits a pixel.
inline constexpr std::string_view notEightBits = "ungültiges Bild:nbitpp<>8";
/// Compressed, with another header or a shorter colour table, or its pixels elsewhere than right behind the table.
inline constexpr std::string_view otherBitmapLayout = "ungültiges Bild:Aufbau nicht lesbar";
/// The sizes in the header reach beyond the end of the file, or do not fit the width and height.
inline constexpr std::string_view bitmapSizesWrong = "ungültiges Bild:Größe falsch";

/// Reads the bytes of a file. Throws BadPaletteBitmap.
PaletteBitmap readPaletteBitmap(std::string_view bytes);

/// The header, the colour table and the pixels, as the picture holds them: 54 + 1024 + imageSize bytes.
std::string paletteBitmapBytes(const PaletteBitmap& picture);

/// A new picture with its header filled in, from indexes given row by row from the top.
PaletteBitmap makePaletteBitmap(int width, int height, const std::array<BitmapColour, paletteBitmapColours>& colours,
                                const std::vector<std::uint8_t>& topDownIndexes);

}  // namespace formats
