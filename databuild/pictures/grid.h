#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/geometry.h"

namespace databuild {

inline constexpr std::array<platform::Point, 4> neighbourSteps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

/// A value for each cell of a rectangle.
template <class Value>
class Grid {
public:
    explicit Grid(platform::Rect area, Value start = {})
        : area_(area), cells_(static_cast<size_t>(area.width * area.height), start) {}

    platform::Rect area() const { return area_; }
    Value& operator[](platform::Point cell) { return cells_[index(cell)]; }
    const Value& operator[](platform::Point cell) const { return cells_[index(cell)]; }

    /// Calls `visit` with each cell, row by row.
    void forEach(auto visit) const {
        for (int y = area_.y; y < area_.bottom(); ++y) {
            for (int x = area_.x; x < area_.right(); ++x) visit(platform::Point{x, y});
        }
    }

    /// The cells with `start`'s value that are joined to it side by side. They get the value `mark`, which must differ.
    std::vector<platform::Point> takePatch(platform::Point start, Value mark) {
        const Value value = std::exchange((*this)[start], mark);
        std::vector<platform::Point> patch{start};
        for (size_t done = 0; done < patch.size(); ++done) {
            for (const platform::Point step : neighbourSteps) {
                const platform::Point next = patch[done] + step;
                if (!area_.contains(next) || (*this)[next] != value) continue;
                (*this)[next] = mark;
                patch.push_back(next);
            }
        }
        return patch;
    }

private:
    size_t index(platform::Point cell) const {
        return static_cast<size_t>((cell.y - area_.y) * area_.width + cell.x - area_.x);
    }

    platform::Rect area_;
    std::vector<Value> cells_;
};

/// The patches of equal cells, apart from those that hold `none`.
template <class Value>
std::vector<std::vector<platform::Point>> patchesOf(Grid<Value> grid, Value none) {
    std::vector<std::vector<platform::Point>> patches;
    grid.forEach([&](platform::Point cell) {
        if (grid[cell] != none) patches.push_back(grid.takePatch(cell, none));
    });
    return patches;
}

}  // namespace databuild
