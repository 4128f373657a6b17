#include "exercises/6lore/picture_grid.h"

#include "base/number.h"

namespace lore {

PictureGrid::PictureGrid(const runtime::Scale& scale, GridSize size, int top, int bottom)
    : scale_(scale),
      size_(size),
      top_(top),
      cell_{runtime::designWidth / size.columns, (bottom - top) / size.rows},
      half_{static_cast<double>(base::toInt(cell_.width / 2.0)), static_cast<double>(base::toInt(cell_.height / 2.0))} {
}

runtime::DesignPoint PictureGrid::centre(Cell cell) const {
    return runtime::DesignPoint{static_cast<double>(cell.column * cell_.width),
                                static_cast<double>(cell.row * cell_.height + top_)} +
           half_;
}

std::optional<Cell> PictureGrid::cellAt(platform::Point clickPixel) const {
    constexpr runtime::DesignPoint deadStrip{0, 4};
    for (const Cell cell : size_.cells()) {
        if (scale_.hits(clickPixel, centre(cell) - half_ + deadStrip, centre(cell) + half_)) return cell;
    }
    return std::nullopt;
}

platform::Rect PictureGrid::verdictFramePixels(Cell cell) const {
    // The frames are drawn inwards a screen pixel at a time, so the verdict's stands a whole number of them inside.
    return areaPixels(cell, 0).grown(-platform::toPixel(scale_.scaleX(4)));
}

platform::Rect PictureGrid::areaPixels(Cell cell, int inset) const {
    const runtime::DesignPoint reach =
        half_ - runtime::DesignPoint{static_cast<double>(inset), static_cast<double>(inset)};
    return scale_.between(centre(cell) - reach, centre(cell) + reach);
}

}  // namespace lore
