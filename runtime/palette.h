#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "platform/colour.h"
#include "runtime/profile.h"

namespace runtime {

/// The colours of an exercise: a few numbered slots, filled from the suite's colour table. Slots start out black.
/// Indexes come from data files, so all of them are checked.
class Palette {
public:
    static constexpr int background = 0;
    static constexpr int text = 1;

    explicit Palette(const PaletteStyle& style = {});
    void readTable(std::string_view path);

    /// By a slot number or by an exercise's own enum of slots.
    platform::Colour operator[](auto slot) const { return base::at(slots_, static_cast<int>(slot)); }
    void set(auto slot, platform::Colour colour) { base::at(slots_, static_cast<int>(slot)) = colour; }
    std::span<const platform::Colour> slots() const { return slots_; }
    platform::Colour& tableEntry(int index) { return base::at(table_, index); }
    platform::Colour tableEntry(int index) const { return base::at(table_, index); }

    /// Fills the first 16 slots from a list of table indexes such as "16,0,2,4,...".
    void useIndexes(std::string_view list);
    /// Takes the colours that the header of a picture file asks for.
    void useHeader(std::string_view header);
    /// Sets slots from "@RGBslot,red,green,blue,...". False if the line is none of that kind.
    [[nodiscard]] bool useRgbLine(std::string_view line);

private:
    std::vector<platform::Colour> table_;
    std::vector<platform::Colour> slots_;
};

}  // namespace runtime
