#pragma once

#include <vector>

#include "databuild/pictures/artwork.h"
#include "databuild/pictures/recolour.h"

namespace databuild {

/// Cells of the tracing grid to one picture unit.
inline constexpr int cellsPerUnit = 6;

/// An area of one colour, in picture units from the picture's centre with y growing downwards.
struct Layer {
    int slot = 0;
    /// Its edge and the edges of its holes.
    std::vector<Outline> outlines;
    /// Where to fill from: the deepest point, and one more for each roomy part behind a neck.
    std::vector<platform::PointF> seeds;
    /// Too narrow for a seed to be sure of rounding to the inside at small scales.
    bool narrow = false;
};

/// The areas to paint one over another, beginning with a slightly larger silhouette that remains as the outline. The
/// grid needs an empty margin of two units.
std::vector<Layer> traceLayers(SlotGrid slots);

/// The lines of picture commands that paint the layers.
std::vector<std::string> commandLines(const std::vector<Layer>& layers);

}  // namespace databuild
