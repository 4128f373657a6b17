#include "formats/palette_bitmap.h"

#include <cstdlib>
#include <limits>

namespace formats {
namespace {

constexpr int bitsPerPixel = 8;

class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    std::uint32_t number(int size) {
        if (at_ + size > bytes_.size()) throw BadPaletteBitmap(std::string(bitmapSizesWrong));
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) value |= std::uint32_t{static_cast<std::uint8_t>(bytes_[at_ + i])} << 8 * i;
        at_ += size;
        return value;
    }
    std::uint8_t byte() { return static_cast<std::uint8_t>(number(1)); }
    std::size_t size() const { return bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

void append(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

PaletteBitmap readPaletteBitmap(std::string_view bytes) {
    if (!bytes.starts_with("BM")) throw BadPaletteBitmap(std::string(noBitmapMark));
    Bytes file(bytes.substr(2));
    PaletteBitmap picture;
    picture.fileSize = file.number(4);
    for (std::uint8_t& byte : picture.reserved) byte = file.byte();
    picture.dataOffset = file.number(4);
    picture.infoHeaderSize = file.number(4);
    picture.width = static_cast<std::int32_t>(file.number(4));
    picture.height = static_cast<std::int32_t>(file.number(4));
    picture.planes = static_cast<std::uint16_t>(file.number(2));
    if (file.number(2) != bitsPerPixel) throw BadPaletteBitmap(std::string(notEightBits));
    picture.compression = file.number(4);
    picture.imageSize = file.number(4);
    picture.xPixelsPerMetre = static_cast<std::int32_t>(file.number(4));
    picture.yPixelsPerMetre = static_cast<std::int32_t>(file.number(4));
    picture.coloursUsed = file.number(4);
    picture.importantColours = file.number(4);

    // Only the one layout is read: anything else would pass for it and be shown as noise.
    const bool layout = picture.infoHeaderSize == bitmapInfoHeaderSize && picture.compression == 0 &&
                        (picture.coloursUsed == 0 || picture.coloursUsed == paletteBitmapColours) &&
                        picture.dataOffset == paletteBitmapDataOffset;
    if (!layout) throw BadPaletteBitmap(std::string(otherBitmapLayout));
    // In 64 bits: a width near the largest number would wrap round, and pixels are counted with int.
    const long long rows = std::llabs(static_cast<long long>(picture.height));
    const long long stride = (static_cast<long long>(picture.width) + 3) / 4 * 4;
    if (picture.width <= 0 || rows == 0 || picture.imageSize != stride * rows ||
        picture.imageSize > std::uint32_t{std::numeric_limits<std::int32_t>::max()} ||
        bytes.size() < paletteBitmapDataOffset + std::size_t{picture.imageSize}) {
        throw BadPaletteBitmap(std::string(bitmapSizesWrong));
    }
    for (BitmapColour& colour : picture.colours) {
        colour.blue = file.byte();
        colour.green = file.byte();
        colour.red = file.byte();
        colour.reserved = file.byte();
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data()) + paletteBitmapDataOffset;
    picture.pixels.assign(data, data + picture.imageSize);
    return picture;
}

std::string paletteBitmapBytes(const PaletteBitmap& picture) {
    std::string bytes = "BM";
    bytes.reserve(paletteBitmapDataOffset + picture.pixels.size());
    append(bytes, picture.fileSize, 4);
    for (const std::uint8_t byte : picture.reserved) bytes += static_cast<char>(byte);
    append(bytes, picture.dataOffset, 4);
    append(bytes, picture.infoHeaderSize, 4);
    append(bytes, static_cast<std::uint32_t>(picture.width), 4);
    append(bytes, static_cast<std::uint32_t>(picture.height), 4);
    append(bytes, picture.planes, 2);
    append(bytes, bitsPerPixel, 2);
    append(bytes, picture.compression, 4);
    append(bytes, picture.imageSize, 4);
    append(bytes, static_cast<std::uint32_t>(picture.xPixelsPerMetre), 4);
    append(bytes, static_cast<std::uint32_t>(picture.yPixelsPerMetre), 4);
    append(bytes, picture.coloursUsed, 4);
    append(bytes, picture.importantColours, 4);
    for (const BitmapColour& colour : picture.colours) {
        for (const std::uint8_t byte : {colour.blue, colour.green, colour.red, colour.reserved})
            bytes += static_cast<char>(byte);
    }
    bytes.append(picture.pixels.begin(), picture.pixels.end());
    return bytes;
}

PaletteBitmap makePaletteBitmap(int width, int height, const std::array<BitmapColour, paletteBitmapColours>& colours,
                                const std::vector<std::uint8_t>& topDownIndexes) {
    PaletteBitmap picture{.width = width, .height = height, .colours = colours};
    const int stride = picture.stride();
    picture.imageSize = static_cast<std::uint32_t>(stride * height);
    picture.fileSize = paletteBitmapDataOffset + picture.imageSize;
    picture.pixels.assign(picture.imageSize, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.pixels[static_cast<std::size_t>((height - 1 - y) * stride + x)] =
                topDownIndexes.at(static_cast<std::size_t>(y * width + x));
        }
    }
    return picture;
}

}  // namespace formats
