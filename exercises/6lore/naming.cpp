#include "exercises/6lore/naming.h"

namespace lore {

void Naming::startTask(int taskNo) {
    items_ = dealer_.dealGrid(taskNo);
    target_ = pickFreeCell();
    targetItem_ = items_[target_];
}

bool Naming::judge(std::optional<Cell> clicked) {
    const bool right = clicked && items_[*clicked] == targetItem_;
    if (right) found_.insert(targetItem_);
    return right;
}

Cell Naming::pickFreeCell() {
    constexpr int triesForNewItem = 40;
    constexpr int triesInAll = 1000;
    for (int tries = 0;; ++tries) {
        const Cell cell{random_.below(items_.size().columns), random_.below(items_.size().rows)};
        const bool wanted = tries > triesForNewItem || !found_.contains(items_[cell]);
        if ((wanted && items_[cell] != targetItem_) || tries == triesInAll) return cell;
    }
}

}  // namespace lore
