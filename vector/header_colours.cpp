#include "vector/header_colours.h"

#include "base/error.h"
#include "base/number.h"
#include "base/text.h"

namespace vec {
namespace {

constexpr int componentFactor = 4;

std::string_view switches(std::string_view header) {
    return header.substr(0, header.find(','));
}

int ownColourCount(std::string_view header) {
    const std::string_view field = switches(header);
    const size_t found = field.find("/p");
    return found == std::string_view::npos ? 0 : base::toInt16(base::val(field.substr(found + 2)));
}

}  // namespace

void HeaderColours::apply(std::span<platform::Colour> table, std::span<platform::Colour> palette) const {
    for (const OwnColour& entry : own) base::at(table, entry.index) = entry.colour;
    for (int slot = 0; const int index : indexes) base::at(palette, slot++) = base::at(table, index);
}

bool hasColours(std::string_view header) {
    return base::contains(switches(header), "/c");
}

HeaderColours readHeaderColours(std::string_view header) {
    const std::vector<std::string> fields = base::split(header, ',');
    size_t position = 1;
    const auto next = [&] { return position < fields.size() ? base::val(fields[position++]) : 0; };
    const auto component = [&] {
        const int value = base::toInt16(next() * componentFactor);
        if (value < 0 || value > 255) throw base::Error(base::ErrorCode::Overflow, "picture colour");
        return value;
    };

    HeaderColours colours;
    for (int left = ownColourCount(header); left > 0; --left) {
        colours.own.push_back({base::toInt16(next()), {component(), component(), component()}});
    }
    for (int& index : colours.indexes) index = base::toInt16(next());
    return colours;
}

}  // namespace vec
