#include "exercises/6lore/dealer.h"

#include <numeric>

namespace lore {

Dealer::Dealer(const Parameters& parameters, int itemCount, base::Random& random)
    : size_(parameters.grid()),
      cellCount_(parameters.cellCount()),
      atRandom_(parameters.has(Option::RandomItems)),
      itemCount_(itemCount),
      random_(random) {}

Grid<int> Dealer::dealGrid(int taskNo) {
    unused_.clear();
    Grid<int> grid(size_);
    const int first = (taskNo - 1) * cellCount_;
    for (const Cell cell : size_.cells()) {
        grid[cell] = atRandom_ ? draw() : (first + cell.row * size_.columns + cell.column) % itemCount_;
    }
    return grid;
}

std::vector<int> Dealer::dealRow(int taskNo) {
    const int length = size_.columns - 1;
    if (std::ssize(unused_) < length) unused_.clear();
    std::vector<int> row;
    for (int column = 0; column < length; ++column) {
        row.push_back(atRandom_ ? draw() : ((taskNo - 1) * length + column) % itemCount_);
    }
    return row;
}

int Dealer::draw() {
    if (unused_.empty()) {
        unused_.resize(itemCount_);
        std::iota(unused_.begin(), unused_.end(), 0);
        random_.shuffle(unused_);
    }
    const int item = unused_.back();
    unused_.pop_back();
    return item;
}

}  // namespace lore
