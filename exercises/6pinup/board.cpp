#include "exercises/6pinup/board.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace pinup {

int hitPoint(const std::vector<platform::Point>& points, platform::Point at, int halfWidth) {
    for (int index = 0; index < std::ssize(points); ++index) {
        const platform::Point point = points[index];
        if (std::abs(point.x - at.x) < halfWidth && std::abs(point.y - at.y) < halfWidth) return index + 1;
    }
    return 0;
}

int columnSlot(int y, int top, int lead, int slotHeight) {
    return (y - top + lead) / slotHeight - 4;
}

bool Board::isPlaced(int tag) const {
    return tag != 0 && std::ranges::find(onPoint_, tag) != onPoint_.end();
}

bool Board::pickUp(int tag) {
    if (held_ || tag < 1 || tag > tagCount() || isPlaced(tag)) return false;
    held_ = tag;
    return true;
}

bool Board::drop(int point) {
    if (!held_ || point < 1 || point > tagCount() || onPoint_[point] != 0) return false;
    onPoint_[point] = *held_;
    held_.reset();
    return true;
}

std::optional<int> Board::cancel() {
    return std::exchange(held_, std::nullopt);
}

std::optional<int> Board::takeBack(int point) {
    if (held_ || point < 1 || point > tagCount() || onPoint_[point] == 0) return std::nullopt;
    return std::exchange(onPoint_[point], 0);
}

int Board::rightCount() const {
    int right = 0;
    for (int point = 1; point <= tagCount(); ++point) right += onPoint_[point] == point;
    return right;
}

}  // namespace pinup
