#pragma once

#include <cstdint>
#include <vector>

#include "databuild/pictures/artwork.h"
#include "databuild/pictures/grid.h"

namespace databuild {

/// A set of cells: 1 inside, 0 outside. Its outermost rows and columns stay empty.
using Mask = Grid<std::uint8_t>;
using Cells = std::vector<platform::Point>;

Mask maskOf(const Cells& cells, int margin);

/// The patches that the mask encloses.
std::vector<Cells> holesOf(const Mask& mask);

/// For each cell, roughly how many cells away the nearest one with the value `target` is.
Grid<float> distancesTo(const Mask& mask, std::uint8_t target);

/// The mask's edges as polygons that stray from them by little more than a cell.
std::vector<Outline> outlinesOf(const Mask& mask);

}  // namespace databuild
