#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "databuild/pictures/grid.h"
#include "platform/colour.h"

namespace databuild {

/// The 16 palette slots of the library's pictures.
using PicturePalette = std::array<platform::Colour, 16>;
inline constexpr std::uint8_t backgroundSlot = 0;
inline constexpr std::uint8_t outlineSlot = 15;

/// A palette slot for each cell.
using SlotGrid = Grid<std::uint8_t>;

/// What an author has decided about a picture's colours.
struct ColourChoices {
    /// Slots for colours of the artwork, given as 0xffRRGGBB.
    std::map<std::uint32_t, std::uint8_t> slots;
    /// Draws a line wherever two colours that meet get the same slot.
    bool lines = false;
};

/// Gives each painted colour one of the slots 1 to 14: a similar one, and where it can be helped not the one of a
/// colour beside it, so that details stay visible.
SlotGrid recolour(const Grid<std::uint32_t>& painted, const PicturePalette& palette, const ColourChoices& choices);

}  // namespace databuild
