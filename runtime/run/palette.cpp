#include "runtime/run/palette.h"

#include <variant>

#include "base/field_reader.h"
#include "base/number.h"
#include "base/text.h"
#include "formats/palette_file.h"
#include "formats/text_file.h"
#include "runtime/run/errors.h"
#include "runtime/run/texts.h"
#include "vector/header_colours.h"

namespace runtime {
namespace {

constexpr int listedSlots = 16;
constexpr std::string_view rgbMark = "@RGB";

/// The numbers of a colour line. Lenient reading splits at quotes too and lets empty fields take no place.
class LineNumbers {
public:
    LineNumbers(std::string_view line, ColourReading reading) {
        if (reading == ColourReading::Lenient) {
            fields_.emplace<formats::Tokens>(line);
        } else {
            fields_.emplace<CommaList>(line);
        }
    }

    int remaining() const {
        if (const auto* tokens = std::get_if<formats::Tokens>(&fields_)) return static_cast<int>(tokens->all().size());
        return std::get<CommaList>(fields_).remaining();
    }
    bool atEnd() const {
        const auto* tokens = std::get_if<formats::Tokens>(&fields_);
        return tokens ? tokens->atEnd() : std::get<CommaList>(fields_).remaining() == 0;
    }
    int integer() {
        return std::visit([](auto& fields) { return fields.integer(); }, fields_);
    }

private:
    std::variant<CommaList, formats::Tokens> fields_{std::in_place_type<CommaList>, ""};
};

int component(LineNumbers& fields, ColourReading reading) {
    const int value = fields.integer();
    if (reading == ColourReading::Lenient) return value & 0xff;
    if (value < 0 || value > 255) throw base::Error(base::ErrorCode::Overflow);
    return value;
}

platform::Colour nextColour(LineNumbers& fields, ColourReading reading) {
    return {component(fields, reading), component(fields, reading), component(fields, reading)};
}

platform::Colour toColour(formats::Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

}  // namespace

// The table's one entry beyond the file is there for a picture file to define.
Palette::Palette(const PaletteStyle& style)
    : style_(style),
      table_(style.fileEntries + (lenient() && !style.indexBeyondTableIsError ? 0 : 1)),
      slots_(style.slots) {}

void Palette::readTable(std::string_view path) {
    if (lenient()) {
        const std::vector<formats::Rgb> table =
            formats::readColourTable(path, style_.fileEntries, formats::ColourRange::LowByte);
        std::ranges::transform(table, table_.begin(), toColour);
        return;
    }
    auto lines = base::FieldReader::open(path, base::CodePage::Oem850);
    for (platform::Colour& entry : std::span(table_).first(table_.size() - 1)) {
        LineNumbers fields(lines.line(), style_.reading);
        entry = nextColour(fields, style_.reading);
    }
}

void Palette::useIndexes(std::string_view list, std::string_view file) {
    LineNumbers fields(list, style_.reading);
    for (int slot = 0; slot < listedSlots; ++slot) {
        if (!lenient()) {
            set(slot, tableEntry(fields.integer()));
            continue;
        }
        if (style_.indexBeyondTableIsError && !fields.atEnd()) {
            set(slot, tableEntry(fields.integer()));
            continue;
        }
        const int entry = fields.atEnd() ? -1 : fields.integer();
        if (entry < 0 || entry >= std::ssize(table_)) {
            throw badFile(std::string(file), base::format("the colour line needs 16 numbers from 0 to %d",
                                                          static_cast<int>(table_.size()) - 1));
        }
        set(slot, tableEntry(entry));
    }
}

void Palette::useTableInOrder() {
    for (int slot = 0; slot < std::ssize(slots_); ++slot) set(slot, tableEntry(slot));
}

void Palette::useHeader(std::string_view header) {
    vec::readHeaderColours(header).apply(table_, slots_);
}

bool Palette::useRgbLine(std::string_view line, std::string_view file) {
    if (!line.starts_with(rgbMark)) return false;
    LineNumbers fields(line.substr(rgbMark.size()), style_.reading);
    const int groups = lenient() ? fields.remaining() / 4 : base::toInt(fields.remaining() / 4.0);
    for (int group = 0; group < groups; ++group) {
        const int slot = fields.integer();
        if (lenient() && (slot < 0 || slot >= std::ssize(slots_))) {
            throw badFile(std::string(file),
                          base::format("the colour entries go from 0 to %d", static_cast<int>(slots_.size()) - 1));
        }
        set(slot, nextColour(fields, style_.reading));
    }
    return true;
}

Palette readColourTable(const formats::VvorSettings& settings, const PaletteStyle& style) {
    Palette palette(style);
    palette.readTable(settings.file(formats::Path::Programs, style.file));
    return palette;
}

}  // namespace runtime
