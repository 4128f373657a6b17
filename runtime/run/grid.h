#pragma once

#include <vector>

/// Cells of a task laid out in rows and columns.
namespace runtime {

struct Cell {
    int column = 0;
    int row = 0;

    friend bool operator==(Cell, Cell) = default;
};

struct GridSize {
    int columns = 0;
    int rows = 0;

    /// Column by column.
    std::vector<Cell> cells() const {
        std::vector<Cell> all;
        for (int index = 0; index < columns * rows; ++index) all.push_back({index / rows, index % rows});
        return all;
    }
};

/// A value for each cell of a task.
template <class Value>
class Grid {
public:
    explicit Grid(GridSize size = {}, Value value = {}) : size_(size), values_(size.columns * size.rows, value) {}

    GridSize size() const { return size_; }
    decltype(auto) operator[](Cell cell) { return values_[index(cell)]; }
    Value operator[](Cell cell) const { return values_[index(cell)]; }

private:
    int index(Cell cell) const { return cell.row * size_.columns + cell.column; }

    GridSize size_;
    std::vector<Value> values_;
};

}  // namespace runtime
