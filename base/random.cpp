#include "base/random.h"

namespace base {

// A counter passed through a mixing function: neighbouring seeds give unrelated runs.
std::uint64_t Random::next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

double Random::unit() {
    constexpr int floatBits = 24;
    return static_cast<double>(next() >> (64 - floatBits)) / (1 << floatBits);
}

int Random::below(int count) {
    const std::uint64_t draw = next() >> 32;
    return count > 0 ? static_cast<int>(draw * count >> 32) : 0;
}

}  // namespace base
