#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour.h"

namespace vec {

/// The colours that the header of a picture file asks for.
struct HeaderColours {
    /// An entry of the 64-colour table that the file redefines.
    struct OwnColour {
        int index = 0;
        platform::Colour colour;
    };

    std::vector<OwnColour> own;
    /// For each palette slot, its index in the 64-colour table.
    std::array<int, 16> indexes{};

    /// Changes `table`, then fills the first 16 slots of `palette` from it. Throws SubscriptOutOfRange.
    void apply(std::span<platform::Colour> table, std::span<platform::Colour> palette) const;
};

/// Whether the header's first field has the switch "/c".
bool hasColours(std::string_view header);

/// Reads the colours, with or without that switch; missing fields are 0. Throws Overflow for a component above 63.
HeaderColours readHeaderColours(std::string_view header);

}  // namespace vec
