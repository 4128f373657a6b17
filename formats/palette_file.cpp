#include "formats/palette_file.h"

#include "base/error.h"
#include "base/field_reader.h"
#include "base/number.h"
#include "base/text.h"

namespace formats {
namespace {

template <class Table>
void readPalette(std::string_view path, ColourRange range, Table& palette) {
    auto reader = base::FieldReader::open(path, base::CodePage::Oem850);
    const auto component = [&](const std::string& field) {
        const int value = base::toInt(base::leadingNumber(field));
        if (range == ColourRange::Checked && (value < 0 || value > 255)) {
            throw base::Error(base::ErrorCode::Overflow, std::string(path));
        }
        return static_cast<std::uint8_t>(value);
    };
    for (Rgb& colour : palette) {
        std::vector<std::string> fields = base::split(reader.line(), ',');
        if (range == ColourRange::Checked && fields.size() < 3) {
            throw base::Error(base::ErrorCode::InvalidCall, std::string(path));
        }
        fields.resize(3);
        colour = {component(fields[0]), component(fields[1]), component(fields[2])};
    }
}

}  // namespace

std::vector<Rgb> readColourTable(std::string_view path, int count, ColourRange range) {
    std::vector<Rgb> table(count);
    readPalette(path, range, table);
    return table;
}

std::array<Rgb, 64> readpal64(std::string_view path, ColourRange range) {
    std::array<Rgb, 64> table;
    readPalette(path, range, table);
    return table;
}

}  // namespace formats
