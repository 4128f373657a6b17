#include "exercises/6lore/sorting.h"

#include <algorithm>

namespace lore {

SortBoard::SortBoard(const std::vector<int>& firstRow, int rows, base::Random& random)
    : items_({static_cast<int>(firstRow.size()) + 1, rows}, gap) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < std::ssize(firstRow); ++column) {
            items_[{column, row}] = firstRow[column];
            // Each item changes places with an earlier one, never with itself: that gives one long cycle.
            if (row > 0) std::swap(items_[{column, row}], items_[{random.below(column), row}]);
        }
    }
}

std::optional<Cell> SortBoard::moveToGap(Cell cell) {
    if (items_[cell] == gap) return std::nullopt;
    Cell free{0, cell.row};
    while (items_[free] != gap) ++free.column;
    std::swap(items_[free], items_[cell]);
    return free;
}

int SortBoard::rightCells() const {
    return static_cast<int>(std::ranges::count_if(items_.size().cells(), [this](Cell cell) {
        return cell.row > 0 && items_[cell] != gap && matchesFirstRow(cell);
    }));
}

std::vector<int> SortBoard::firstRow() const {
    std::vector<int> row;
    for (int column = 0; column < items_.size().columns; ++column) {
        if (const int item = items_[{column, 0}]; item != gap) row.push_back(item);
    }
    return row;
}

}  // namespace lore
