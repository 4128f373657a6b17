#include "exercises/6numeral/draw.h"

#include <algorithm>

#include "base/number.h"

namespace numeral {

long NumberDraw::random(double low, double high) {
    const auto next = [&] { return static_cast<long>(base::roundHalfEven(low + random_.unit() * (high - low))); };
    // A range of a single number has nothing else to offer, so it repeats.
    if (base::roundHalfEven(low) == base::roundHalfEven(high)) {
        drawn_.push_back(next());
        return drawn_.back();
    }
    for (int tries = 0;; ++tries) {
        const long number = next();
        const bool fresh = std::find(drawn_.begin(), drawn_.end(), number) == drawn_.end();
        const bool notLast = drawn_.empty() || drawn_.back() != number;
        if (fresh || (tries >= patience && notLast)) {
            drawn_.push_back(number);
            return number;
        }
    }
}

}  // namespace numeral
