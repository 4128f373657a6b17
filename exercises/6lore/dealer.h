#pragma once

#include <vector>

#include "base/random.h"
#include "exercises/6lore/parameters.h"

namespace lore {

/// Chooses the items of the tasks, in their order or at random.
class Dealer {
public:
    Dealer(const Parameters& parameters, int itemCount, base::Random& random);

    /// A full grid. At random, an item comes twice only if there are more cells than items.
    Grid<int> dealGrid(int taskNo);
    /// The items of a sorting task. At random, none comes again until too few are left for a row.
    std::vector<int> dealRow(int taskNo);

private:
    int draw();

    GridSize size_;
    int cellCount_;
    bool atRandom_;
    int itemCount_;
    base::Random& random_;
    std::vector<int> unused_;
};

}  // namespace lore
