#pragma once

#include "base/random.h"

namespace ddraw {

/// From 0 up to but not including 1, in 32768 steps.
inline double RandomFraction(base::Random& random) {
    return random.rand15() / 32768.0;
}

/// From 1 to `count`.
inline int randomInt(base::Random& random, int count) {
    return static_cast<int>(count * RandomFraction(random)) + 1;
}

}  // namespace ddraw
