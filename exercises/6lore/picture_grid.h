#pragma once

#include <optional>

#include "exercises/6lore/grid.h"
#include "runtime/scale.h"

namespace lore {

/// Equal cells for pictures over the play area, above the lines of text at its foot. Rectangles are screen pixels.
class PictureGrid {
public:
    PictureGrid(const runtime::Scale& scale, GridSize size, int top);

    /// In design pixels.
    platform::Point centre(Cell cell) const;
    std::optional<Cell> cellAt(platform::Point click) const;
    /// Where the client's own choice is framed, and inside that the verdict on it.
    platform::Rect choiceFrame(Cell cell) const { return area(cell, 2); }
    platform::Rect verdictFrame(Cell cell) const;

private:
    platform::Rect area(Cell cell, int inset) const;

    const runtime::Scale& scale_;
    GridSize size_;
    int top_;
    platform::Size cell_;
    platform::Point half_;
};

}  // namespace lore
