#include <gmock/gmock.h>

#include "formats/palette_bitmap.h"

namespace formats {
namespace {

/// A 24 x 10 picture whose index runs along the row and down the picture, in a table of greys.
PaletteBitmap sample() {
    std::array<BitmapColour, paletteBitmapColours> colours{};
    for (int i = 0; i < paletteBitmapColours; ++i) {
        const auto grey = static_cast<std::uint8_t>(i);
        colours[i] = {grey, grey, static_cast<std::uint8_t>(255 - i), 0};
    }
    std::vector<std::uint8_t> indexes;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 24; ++x) indexes.push_back(static_cast<std::uint8_t>(y * 24 + x));
    return makePaletteBitmap(24, 10, colours, indexes);
}

void put(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> 8 * i);
}

std::string refusal(const std::string& bytes) {
    try {
        readPaletteBitmap(bytes);
    } catch (const BadPaletteBitmap& error) {
        return error.what();
    }
    return "read";
}

TEST(PaletteBitmap, AWrittenPictureReadsBackWithItsHeaderTableAndRows) {
    const std::string bytes = paletteBitmapBytes(sample());
    ASSERT_EQ(bytes.size(), 54u + 1024 + 240);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    const PaletteBitmap read = readPaletteBitmap(bytes);
    EXPECT_EQ(read.fileSize, 1318u);
    EXPECT_EQ(read.dataOffset, 1078u);
    EXPECT_EQ(read.width, 24);
    EXPECT_EQ(read.height, 10);
    EXPECT_EQ(read.imageSize, 240u);
    // The file's rows run from the bottom up; the picture is read from the top.
    EXPECT_EQ(read.index(0, 0), 0);
    EXPECT_EQ(read.index(5, 9), 9 * 24 + 5);
    EXPECT_EQ(read.pixels[0], 9 * 24);
    EXPECT_EQ(read.colours[200], (BitmapColour{200, 200, 55, 0}));
    EXPECT_EQ(paletteBitmapBytes(read), bytes);
}

TEST(PaletteBitmap, FieldsThatAreOnlyCopiedComeBackUnchanged) {
    std::string bytes = paletteBitmapBytes(sample());
    put(bytes, 6, 0x04030201, 4);  // reserved
    put(bytes, 38, 2835, 4);       // resolution
    put(bytes, 50, 17, 4);         // important colours
    bytes[54 + 4 * 3 + 3] = 'x';   // the fourth byte of a colour
    EXPECT_EQ(paletteBitmapBytes(readPaletteBitmap(bytes)), bytes);
}

TEST(PaletteBitmap, OnlyTheOneLayoutIsReadAndSizesMustFitTheFile) {
    const std::string good = paletteBitmapBytes(sample());
    const auto changed = [&](std::size_t at, std::uint32_t value, int size) {
        std::string bytes = good;
        put(bytes, at, value, size);
        return bytes;
    };
    struct Case {
        std::string name;
        std::string bytes;
        std::string_view message;
    };
    const std::vector<Case> cases{
        {"lower-case mark", "bm" + good.substr(2), noBitmapMark},
        {"empty file", "", noBitmapMark},
        {"24 bits a pixel", changed(28, 24, 2), notEightBits},
        {"4 bits a pixel", changed(28, 4, 2), notEightBits},
        {"run-length compressed", changed(30, 1, 4), otherBitmapLayout},
        {"a table of 16 colours", changed(46, 16, 4), otherBitmapLayout},
        {"pixels elsewhere", changed(10, 2000, 4), otherBitmapLayout},
        {"another info header", changed(14, 108, 4), otherBitmapLayout},
        {"image size 0", changed(34, 0, 4), bitmapSizesWrong},
        {"image size beyond the end", changed(34, 480, 4), bitmapSizesWrong},
        {"a row short", good.substr(0, good.size() - 24), bitmapSizesWrong},
        {"header cut short", good.substr(0, 30), bitmapSizesWrong},
        {"colour table cut short", good.substr(0, 54 + 500), bitmapSizesWrong},
        {"cut after the colour table", good.substr(0, 1078), bitmapSizesWrong},
        {"no width", changed(18, 0, 4), bitmapSizesWrong},
        {"a width that wraps round", changed(18, 0x7FFFFFFD, 4), bitmapSizesWrong},
    };
    for (const Case& test : cases) EXPECT_EQ(refusal(test.bytes), test.message) << test.name;
    // A table of 256 colours may say so, and a picture may run from the top down.
    EXPECT_EQ(refusal(changed(46, 256, 4)), "read");
    EXPECT_EQ(readPaletteBitmap(changed(22, static_cast<std::uint32_t>(-10), 4)).index(0, 0), 9 * 24);
}

}  // namespace
}  // namespace formats
