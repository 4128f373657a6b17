#include "ddraw/framework/bitmap_colours.h"

#include <algorithm>
#include <bit>

#include "base/file.h"
#include "base/path.h"

namespace ddraw {
namespace {

using platform::Colour;

std::uint32_t littleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

}  // namespace

PaletteEntries BuildPaletteEntries(std::span<const platform::Colour, 16> palette16) {
    using namespace platform::colours;
    constexpr std::array<Colour, 10> first{black,       darkRed,  darkGreen, darkYellow,      darkBlue,
                                           darkMagenta, darkCyan, lightGrey, {192, 220, 192}, {166, 202, 240}};
    constexpr std::array<Colour, 10> last{
        Colour{255, 251, 240}, {160, 160, 164}, grey, red, green, yellow, blue, magenta, cyan, white};
    PaletteEntries entries;
    std::ranges::copy(palette16, std::ranges::copy(first, entries.begin()).out);
    std::ranges::copy_backward(last, entries.end());
    return entries;
}

std::optional<PaletteEntries> PaletteFromBitmap(std::string_view path) {
    constexpr size_t headerSizeAt = 14, bitCountAt = 28, usedColoursAt = 46, tableAt = 54, entrySize = 4;
    PaletteEntries entries;
    const std::string bytes = base::fileExists(path) ? base::readFile(path) : "";
    if (bytes.size() < tableAt + entries.size() * entrySize) return std::nullopt;

    const auto number = [&](size_t at, size_t length) { return littleEndian(bytes.substr(at, length)); };
    const size_t bitCount = number(bitCountAt, 2);
    if (headerSizeAt + number(headerSizeAt, 4) != tableAt || bitCount > 8) return entries;
    const size_t used = number(usedColoursAt, 4);
    const size_t count = std::min(used != 0 ? used : size_t{1} << bitCount, entries.size());
    for (size_t i = 0; i < count; ++i) entries[i] = Colour::fromPixel(number(tableAt + i * entrySize, 3));
    return entries;
}

MaskBits MaskShiftAndBits(std::uint32_t mask) {
    const int shift = mask == 0 ? 0 : std::countr_zero(mask);
    return {shift, std::countr_one(mask >> shift)};
}

}  // namespace ddraw
