#include "formats/palette_file.h"

#include "base/error.h"
#include "base/field_reader.h"
#include "base/number.h"
#include "base/text.h"

namespace formats {
namespace {

template <size_t count>
std::array<Rgb, count> readPalette(std::string_view path, ColourRange range) {
    auto reader = base::FieldReader::open(path, base::CodePage::Oem850);
    const auto component = [&](const std::string& field) {
        const int value = base::toInt(base::leadingNumber(field));
        if (range == ColourRange::Checked && (value < 0 || value > 255)) {
            throw base::Error(base::ErrorCode::Overflow, std::string(path));
        }
        return static_cast<std::uint8_t>(value);
    };
    std::array<Rgb, count> palette;
    for (Rgb& colour : palette) {
        std::vector<std::string> fields = base::split(reader.line(), ',');
        if (range == ColourRange::Checked && fields.size() < 3) {
            throw base::Error(base::ErrorCode::InvalidCall, std::string(path));
        }
        fields.resize(3);
        colour = {component(fields[0]), component(fields[1]), component(fields[2])};
    }
    return palette;
}

}  // namespace

std::array<Rgb, 64> readpal64(std::string_view path, ColourRange range) {
    return readPalette<64>(path, range);
}

std::array<Rgb, 16> readpal16(std::string_view path, ColourRange range) {
    return readPalette<16>(path, range);
}

}  // namespace formats
