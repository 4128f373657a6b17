#include "ddraw/framework/palette.h"

#include <bit>

#include "base/file.h"
#include "base/path.h"
#include "formats/palette_file.h"
#include "formats/text_file.h"
#include "runtime/errors.h"

namespace ddraw {
namespace {

using formats::ColourRange;
using platform::Colour;

Colour toColour(formats::Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

std::uint32_t littleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

}  // namespace

Palette readPalette16(const formats::VvorSettings& settings) {
    const auto table = readpal16(settings.file(formats::Path::Programs, formats::palette16Name), ColourRange::LowByte);
    Palette palette;
    std::ranges::transform(table, palette.begin(), toColour);
    return palette;
}

std::array<Colour, 64> readColourTable(const formats::VvorSettings& settings) {
    const auto table = readpal64(settings.file(formats::Path::Programs, formats::palette64Name), ColourRange::LowByte);
    std::array<Colour, 64> colours;
    std::ranges::transform(table, colours.begin(), toColour);
    return colours;
}

Palette readPalette64(const formats::VvorSettings& settings, std::string_view colourLine, const std::string& path) {
    const auto table = readColourTable(settings);
    formats::Tokens numbers(colourLine);
    Palette palette;
    for (Colour& colour : palette) {
        const int entry = numbers.atEnd() ? -1 : numbers.integer();
        if (entry < 0 || entry >= std::ssize(table))
            throw runtime::badFile(path, "the colour line needs 16 numbers from 0 to 63");
        colour = table[entry];
    }
    return palette;
}

Palette ReadColorLine(std::string_view colourLine, const std::string& path) {
    constexpr std::string_view mark = "@RGB";
    if (!colourLine.starts_with(mark)) throw runtime::WordedError("Farbzeile in Edatei falsch");
    formats::Tokens numbers(colourLine.substr(mark.size()));
    Palette palette;
    for (size_t groups = numbers.all().size() / 4; groups > 0; --groups) {
        const int entry = numbers.integer();
        if (entry < 0 || entry >= std::ssize(palette))
            throw runtime::badFile(path, "the colour entries go from 0 to 15");
        palette[entry] = {numbers.integer() & 0xff, numbers.integer() & 0xff, numbers.integer() & 0xff};
    }
    return palette;
}

PaletteEntries BuildPaletteEntries(const Palette& palette16) {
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
