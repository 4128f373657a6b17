#pragma once

#include <optional>
#include <set>

#include "exercises/6lore/dealer.h"

namespace lore {

/// The rules of the two clicking modes: a grid of items, one of which is asked for.
class Naming {
public:
    Naming(const Parameters& parameters, int itemCount, base::Random& random)
        : dealer_(parameters, itemCount, random), random_(random) {}

    void startTask(int taskNo);
    /// No cell stands for a time-out, which is wrong.
    bool judge(std::optional<Cell> clicked);

    const Grid<int>& items() const { return items_; }
    Cell target() const { return target_; }
    int targetItem() const { return targetItem_; }

private:
    /// Prefers an item that has not been found yet, and avoids the one just asked for.
    Cell pickFreeCell();

    Dealer dealer_;
    base::Random& random_;
    Grid<int> items_;
    Cell target_;
    int targetItem_ = -1;
    std::set<int> found_;
};

}  // namespace lore
