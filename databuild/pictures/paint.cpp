#include <algorithm>
#include <cmath>
#include <limits>

#include "databuild/pictures/artwork.h"

namespace databuild {
namespace {

using platform::Colour;
using platform::PointF;

/// Where an outline crosses the middle of a row, and whether it goes down (1) or up (-1) there.
struct Crossing {
    double x;
    int winding;
};

Artwork fitted(Artwork artwork, platform::Size size, int margin) {
    constexpr double far = std::numeric_limits<double>::max();
    PointF low{far, far};
    PointF high{-far, -far};
    const auto eachPoint = [&](auto visit) {
        for (Artwork::Shape& shape : artwork.shapes) {
            for (Outline& outline : shape.outlines) std::ranges::for_each(outline, visit);
        }
    };
    eachPoint([&](PointF point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    });
    const double scale =
        std::min((size.width - 2 * margin) / (high.x - low.x), (size.height - 2 * margin) / (high.y - low.y));
    eachPoint([&](PointF& point) {
        point = {size.width / 2.0 + scale * (point.x - (low.x + high.x) / 2),
                 size.height / 2.0 + scale * (point.y - (low.y + high.y) / 2)};
    });
    return artwork;
}

/// The first cell whose middle is not before `coordinate`.
int firstCell(double coordinate, int cells) {
    return std::clamp(static_cast<int>(std::ceil(coordinate - 0.5)), 0, cells);
}

std::vector<std::vector<Crossing>> crossingsByRow(const Artwork::Shape& shape, int height) {
    std::vector<std::vector<Crossing>> rows(static_cast<size_t>(height));
    for (const Outline& outline : shape.outlines) {
        for (PointF from = outline.back(); const PointF to : outline) {
            const int end = firstCell(std::max(from.y, to.y), height);
            for (int y = firstCell(std::min(from.y, to.y), height); y < end; ++y) {
                rows[y].push_back(
                    {std::lerp(from.x, to.x, (y + 0.5 - from.y) / (to.y - from.y)), to.y > from.y ? 1 : -1});
            }
            from = to;
        }
    }
    return rows;
}

std::uint32_t covered(std::uint32_t cell, const Artwork::Shape& shape) {
    if (shape.opacity >= 1) return shape.colour.pixel();
    const Colour below = cell == 0 ? platform::colours::white : Colour::fromPixel(cell);
    const auto mix = [&](std::uint8_t Colour::*part) {
        return static_cast<int>(std::lround(std::lerp(below.*part, shape.colour.*part, shape.opacity)));
    };
    return Colour(mix(&Colour::r), mix(&Colour::g), mix(&Colour::b)).pixel();
}

}  // namespace

Grid<std::uint32_t> paint(const Artwork& artwork, platform::Size size, int margin) {
    Grid<std::uint32_t> cells(platform::Rect::at({}, size));
    for (const Artwork::Shape& shape : fitted(artwork, size, margin).shapes) {
        for (int y = 0; std::vector<Crossing> & row : crossingsByRow(shape, size.height)) {
            std::ranges::sort(row, {}, &Crossing::x);
            int x = 0;
            int winding = 0;
            for (const Crossing& crossing : row) {
                const int end = firstCell(crossing.x, size.width);
                for (; winding != 0 && x < end; ++x) cells[{x, y}] = covered(cells[{x, y}], shape);
                x = end;
                winding += crossing.winding;
            }
            ++y;
        }
    }
    return cells;
}

}  // namespace databuild
