#pragma once

#include <optional>

#include "exercises/6lore/grid.h"
#include "runtime/run/scale.h"

namespace lore {

/// Equal cells for pictures over the play area, above the lines of text at its foot. The frames are drawn inwards
/// from their rectangles' edges a screen pixel at a time, so those are in screen pixels.
class PictureGrid {
public:
    /// The cells fill the rows from `top` to `bottom`.
    PictureGrid(const runtime::Scale& scale, GridSize size, int top, int bottom);

    runtime::DesignPoint centre(Cell cell) const;
    std::optional<Cell> cellAt(platform::Point clickPixel) const;
    /// Where the client's own choice is framed, and inside that the verdict on it.
    platform::Rect choiceFramePixels(Cell cell) const { return areaPixels(cell, 2); }
    platform::Rect verdictFramePixels(Cell cell) const;

private:
    platform::Rect areaPixels(Cell cell, int inset) const;

    const runtime::Scale& scale_;
    GridSize size_;
    int top_;
    runtime::DesignSize cell_;
    runtime::DesignPoint half_;
};

}  // namespace lore
