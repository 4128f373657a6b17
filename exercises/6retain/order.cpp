#include "exercises/6retain/order.h"

#include <algorithm>
#include <numeric>

#include "base/number.h"

namespace retain {

std::vector<int> shuffledOrder(int itemTotal, base::Random& random) {
    std::vector<int> order(itemTotal);
    std::iota(order.begin(), order.end(), 0);
    for (int& item : order) std::swap(item, random.pick(order));
    return order;
}

std::vector<int> orderWithRepeats(int itemTotal, int taskCount, double newShare, base::Random& random) {
    constexpr int attemptsForTheWantedKind = 40;
    std::vector<int> order;
    std::vector<bool> shown(itemTotal);
    for (int task = 0; task < taskCount; ++task) {
        const int previous = order.empty() ? 0 : order.back();
        const bool wantNew = random.chance(newShare);
        int item = 0;
        for (int attempt = 1; itemTotal > 1; ++attempt) {
            item = random.below(itemTotal);
            if (item != previous && (shown[item] != wantNew || attempt > attemptsForTheWantedKind)) break;
        }
        shown[item] = true;
        order.push_back(item);
    }
    return order;
}

int windowStart(int target, int size, int itemTotal, base::Random& random) {
    int start = 0;
    while (start + size <= target) start += random.between(1, std::min(size, itemTotal - size - start));
    return start;
}

Pack::Pack(int size, int itemTotal, int taskNo, base::Random& random) : size_(size) {
    const std::vector<int> order = shuffledOrder(itemTotal, random);
    for (int position = 0; position < recallCells; ++position) {
        dealt_[position] = order[(taskNo - 1 + position) % itemTotal];
    }
}

void Pack::startRecall(base::Random& random) {
    std::iota(positions_.begin(), positions_.end(), 0);
    for (int cell = 1; cell < recallCells; ++cell) std::swap(positions_[cell], positions_[random.below(cell)]);
    marks_ = {};
}

bool Pack::complete() const {
    return std::ranges::count(marks_, true) == size_;
}

int Pack::hits() const {
    int found = 0;
    for (int cell = 0; cell < recallCells; ++cell) found += marks_[cell] && belongs(cell);
    return found;
}

int Pack::percent() const {
    return base::toInt(hits() * 100.0 / size_);
}

}  // namespace retain
