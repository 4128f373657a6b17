#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "formats/palette_file.h"
#include "formats/vvor.h"
#include "platform/colour.h"
#include "runtime/run/palette_style.h"

namespace runtime {

/// The colours of an exercise: a few numbered slots, filled from the suite's colour table. Slots start out black.
/// Indexes come from data files, so all of them are checked.
///
/// Full-screen programs read leniently; their palette has 16 slots (fullScreenPalette).
class Palette {
public:
    static constexpr int background = paletteBackgroundSlot;
    static constexpr int text = paletteTextSlot;

    explicit Palette(const PaletteStyle& style = {});
    void readTable(std::string_view path);
    const PaletteStyle& style() const { return style_; }

    /// By a slot number or by an exercise's own enum of slots.
    platform::Colour operator[](auto slot) const { return base::at(slots_, static_cast<int>(slot)); }
    void set(auto slot, platform::Colour colour) { base::at(slots_, static_cast<int>(slot)) = colour; }
    std::span<const platform::Colour> slots() const { return slots_; }
    platform::Colour& tableEntry(int index) { return base::at(table_, index); }
    platform::Colour tableEntry(int index) const { return base::at(table_, index); }

    // `file` holds the line; it is blamed for a bad one where the style reads leniently.

    /// Fills the first 16 slots from a list of table indexes such as "16,0,2,4,...".
    void useIndexes(std::string_view list, std::string_view file = {});
    /// Fills the slots with the table's first entries.
    void useTableInOrder();
    /// Takes the colours that the header of a picture file asks for.
    void useHeader(std::string_view header);
    /// Sets slots from "@RGBslot,red,green,blue,...". False if the line is none of that kind.
    [[nodiscard]] bool useRgbLine(std::string_view line, std::string_view file = {});

private:
    bool lenient() const { return style_.reading == ColourReading::Lenient; }

    PaletteStyle style_;
    std::vector<platform::Colour> table_;
    std::vector<platform::Colour> slots_;
};

inline constexpr PaletteStyle fullScreenPalette = {.slots = 16, .reading = ColourReading::Lenient};

/// A full-screen program's palette: the table of `style` from the programs' folder, every slot still black.
Palette readColourTable(const formats::VvorSettings& settings, const PaletteStyle& style = fullScreenPalette);

}  // namespace runtime
