#include "runtime/run/level_walk.h"

#include <algorithm>

namespace runtime {

LevelWalk::LevelWalk(double low, double high)
    : highest_(high),
      stepLow_(std::max(1.0, low / 9 * 3)),
      stepHigh_(high / 9 * 3),
      low_(stepLow_ * 3),
      high_(stepHigh_ * 3) {}

void LevelWalk::note(bool right) {
    const int previous = window_.level();
    window_.note(right);
    if (window_.level() < previous) {
        low_ -= stepLow_;
        high_ -= stepHigh_;
    } else if (window_.level() > previous) {
        low_ += stepLow_;
        high_ += stepHigh_;
    }
    low_ = std::max(low_, 1.0);
    high_ = std::min(high_, highest_);
}

double LevelWalk::drawLow() const {
    return std::max(1.0, low_);
}

double LevelWalk::drawHigh() const {
    return std::max(drawLow(), std::min(high_, highest_));
}

}  // namespace runtime
