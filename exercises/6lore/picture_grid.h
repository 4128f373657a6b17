#pragma once

#include <optional>

#include "exercises/6lore/grid.h"
#include "runtime/scale.h"

namespace lore {

/// Equal cells for pictures over the play area, above the lines of text at its foot. The frames are drawn inwards
/// from their rectangles' edges a screen pixel at a time, so those are in screen pixels.
class PictureGrid {
public:
    /// The cells fill the rows from `top` to `bottom`.
    PictureGrid(const runtime::Scale& scale, GridSize size, int top, int bottom);

    runtime::DesignPoint centre(Cell cell) const;
    std::optional<Cell> cellAt(platform::Point click) const;
    /// Where the client's own choice is framed, and inside that the verdict on it.
    platform::Rect choiceFrame(Cell cell) const { return area(cell, 2); }
    platform::Rect verdictFrame(Cell cell) const;

private:
    platform::Point middle(Cell cell) const;
    platform::Rect area(Cell cell, int inset) const;

    const runtime::Scale& scale_;
    GridSize size_;
    int top_;
    platform::Size cell_;
    platform::Point half_;
};

}  // namespace lore
