#pragma once

#include <optional>
#include <vector>

#include "base/random.h"
#include "exercises/6lore/grid.h"

namespace lore {

/// The rules of a sorting task. Every row holds the same items and one gap, and is to be put in the first row's order.
class SortBoard {
public:
    static constexpr int gap = -1;

    SortBoard() = default;
    /// With two or more items, none starts under its place in the first row. The gaps are on the right.
    SortBoard(const std::vector<int>& firstRow, int rows, base::Random& random);

    const Grid<int>& items() const { return items_; }
    /// Moves a cell's item into its row's gap and tells where that was. Nothing happens to the gap itself.
    std::optional<Cell> moveToGap(Cell cell);

    bool matchesFirstRow(Cell cell) const { return items_[cell] == items_[{cell.column, 0}]; }
    /// The items below the first row that stand in the right column.
    int rightCells() const;
    /// The items of the first row as it stands now.
    std::vector<int> firstRow() const;

private:
    Grid<int> items_;
};

}  // namespace lore
