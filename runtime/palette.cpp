#include "runtime/palette.h"

#include "base/field_reader.h"
#include "base/number.h"
#include "runtime/texts.h"
#include "vector/header_colours.h"

namespace runtime {
namespace {

constexpr int listedSlots = 16;
constexpr std::string_view rgbMark = "@RGB";

int component(CommaList& fields) {
    const int value = fields.integer();
    if (value < 0 || value > 255) throw base::Error(base::ErrorCode::Overflow);
    return value;
}

platform::Colour nextColour(CommaList& fields) {
    return {component(fields), component(fields), component(fields)};
}

}  // namespace

// The table's one entry beyond the file is there for a picture file to define.
Palette::Palette(const PaletteStyle& style) : table_(style.fileEntries + 1), slots_(style.slots) {}

void Palette::readTable(std::string_view path) {
    auto lines = base::FieldReader::open(path, base::CodePage::Oem850);
    for (platform::Colour& entry : std::span(table_).first(table_.size() - 1)) {
        CommaList fields(lines.line());
        entry = nextColour(fields);
    }
}

void Palette::useIndexes(std::string_view list) {
    CommaList fields(list);
    for (int slot = 0; slot < listedSlots; ++slot) set(slot, tableEntry(fields.integer()));
}

void Palette::useHeader(std::string_view header) {
    vec::readHeaderColours(header).apply(table_, slots_);
}

bool Palette::useRgbLine(std::string_view line) {
    if (!line.starts_with(rgbMark)) return false;
    CommaList fields(line.substr(rgbMark.size()));
    for (int groups = base::toInt(fields.remaining() / 4.0); groups > 0; --groups) {
        const int slot = fields.integer();
        set(slot, nextColour(fields));
    }
    return true;
}

}  // namespace runtime
