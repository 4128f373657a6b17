#include "exercises/6lore/picture_grid.h"

#include "base/number.h"

namespace lore {

PictureGrid::PictureGrid(const runtime::Scale& scale, GridSize size, int top, int bottom)
    : scale_(scale),
      size_(size),
      top_(top),
      cell_{runtime::designWidth / size.columns, (bottom - top) / size.rows},
      half_{base::toInt(cell_.width / 2.0), base::toInt(cell_.height / 2.0)} {}

runtime::DesignPoint PictureGrid::centre(Cell cell) const {
    const platform::Point at = middle(cell);
    return {static_cast<double>(at.x), static_cast<double>(at.y)};
}

platform::Point PictureGrid::middle(Cell cell) const {
    return platform::Point{cell.column * cell_.width, cell.row * cell_.height + top_} + half_;
}

std::optional<Cell> PictureGrid::cellAt(platform::Point click) const {
    constexpr platform::Point deadStrip{0, 4};
    for (const Cell cell : size_.cells()) {
        if (scale_.hits(click, middle(cell) - half_ + deadStrip, middle(cell) + half_)) return cell;
    }
    return std::nullopt;
}

platform::Rect PictureGrid::verdictFrame(Cell cell) const {
    return area(cell, 0).grown(-platform::toPixel(scale_.scaleX(4)));
}

platform::Rect PictureGrid::area(Cell cell, int inset) const {
    const platform::Point reach = half_ - platform::Point{inset, inset};
    return scale_.between(middle(cell) - reach, middle(cell) + reach);
}

}  // namespace lore
