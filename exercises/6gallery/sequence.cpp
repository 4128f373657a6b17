#include "exercises/6gallery/sequence.h"

#include <algorithm>
#include <numeric>

#include "runtime/run/errors.h"

namespace gallery {

Order randomSequence(int items, int tasks, double newRate, base::Random& random) {
    constexpr int choosyDraws = 40;
    runtime::require(items >= 2, "A random sequence needs at least two items");
    Order order;
    std::vector<bool> shown(items);
    while (std::ssize(order) < tasks) {
        const bool wantsSeen = !random.chance(newRate);
        for (int draw = 1;; ++draw) {
            const int item = random.below(items);
            if (!order.empty() && item == order.back()) continue;
            if (draw <= choosyDraws && shown[item] != wantsSeen) continue;
            order.push_back(item);
            shown[item] = true;
            break;
        }
    }
    return order;
}

Order plainOrder(int items) {
    Order order(items);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

void mix(Order& order, base::Random& random) {
    for (int& item : order) std::swap(item, random.pick(order));
}

void plantRepeat(Order& order, base::Random& random) {
    if (const int task = random.between(2, 4); task < std::ssize(order)) order[task] = order.front();
}

void separateRepeats(Order& order) {
    for (size_t task = 1; task < order.size(); ++task) {
        if (order[task] != order[task - 1]) continue;
        const auto other =
            std::find_if(order.begin() + task, order.end(), [&](int item) { return item != order[task]; });
        if (other != order.end()) std::swap(order[task], *other);
    }
}

bool wasSeen(const Order& order, int task) {
    return std::count(order.begin(), order.begin() + task, order[task]) > 0;
}

}  // namespace gallery
