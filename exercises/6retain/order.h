#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/random.h"

/// Which items a task presents, and among which they are to be found. Items count from 0.
namespace retain {

/// All items, each position swapped once with any other.
std::vector<int> shuffledOrder(int itemTotal, base::Random& random);

/// An item for each task: with the probability `newShare` one not yet shown, and never the same twice running unless
/// there is only one.
std::vector<int> orderWithRepeats(int itemTotal, int taskCount, double newShare, base::Random& random);

/// The first of `size` neighbouring items that have the target somewhere among them.
int windowStart(int target, int size, int itemTotal, base::Random& random);

inline constexpr int recallCells = 12;

/// The items of one pack, the cells in which they are looked for, and the client's marks.
class Pack {
public:
    /// Takes the pack, and the others to fill the cells, from a new order, starting at the task's position.
    Pack(int size, int itemTotal, int taskNo, base::Random& random);

    std::span<const int> items() const { return std::span(dealt_).first(size_); }

    /// Spreads all twelve over the cells, so that none is in the cell of its position, and clears the marks.
    void startRecall(base::Random& random);
    int itemIn(int cell) const { return dealt_[positions_[cell]]; }
    bool belongs(int cell) const { return positions_[cell] < size_; }

    /// Returns whether the cell is marked now.
    bool toggle(int cell) { return marks_[cell] = !marks_[cell]; }
    /// There are as many marks as the pack has items.
    bool complete() const;
    int hits() const;
    int percent() const;

private:
    int size_;
    std::array<int, recallCells> dealt_{};
    /// For each cell, the position of its item in dealt_.
    std::array<int, recallCells> positions_{};
    std::array<bool, recallCells> marks_{};
};

}  // namespace retain
