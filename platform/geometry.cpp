#include "platform/geometry.h"

#include <cmath>

namespace platform {

int toPixel(double coordinate) {
    // Leaves room for sums and differences of coordinates in an int.
    constexpr double limit = 1 << 27;
    if (std::isnan(coordinate)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(coordinate, -limit, limit)));
}

}  // namespace platform
