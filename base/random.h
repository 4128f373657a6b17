#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "base/error.h"

namespace base {

/// A seeded random source that gives the same run on every machine, which the standard distributions do not.
class Random {
public:
    explicit Random(std::int64_t seed = 0) : state_(static_cast<std::uint64_t>(seed)) {}

    /// From 0 up to but not including 1, also when narrowed to a float.
    double unit();
    /// From 0 to count - 1; 0 when count is not positive.
    int below(int count);
    /// From low to high, both included.
    int between(int low, int high) { return low + below(high - low + 1); }
    /// From 0 to 32767.
    int rand15() { return below(32768); }
    bool chance(double probability) { return unit() < probability; }

    template <class Container>
    decltype(auto) pick(Container& container) {
        return at(container, below(static_cast<int>(std::size(container))));
    }

    template <class Container>
    void shuffle(Container&& container) {
        for (int count = static_cast<int>(std::size(container)); count > 1; --count) {
            std::swap(container[count - 1], container[below(count)]);
        }
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace base
