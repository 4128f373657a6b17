#include "runtime/orbits/orbit.h"

#include <cmath>

#include "base/number.h"
#include "runtime/run/errors.h"
#include "runtime/run/texts.h"

namespace runtime {

Orbit::Orbit(std::string_view itemLine) {
    runtime::CommaList fields(itemLine);
    for (double* value : {&left, &right, &top, &bottom, &longestPath, &gridSteps, &turn, &stretch, &bend}) {
        *value = fields.number();
    }
    runtime::require(left != right && top != bottom && gridSteps > 0, "An orbit picture has no window or no grid");
}

OrbitTracer::OrbitTracer(const Orbit& orbit, platform::Size size)
    : orbit_(orbit), size_(size), lastOfGrid_(base::toInt16(orbit.gridSteps)) {
    startPath();
}

void OrbitTracer::startPath() {
    stepsOfPath_ = 0;
    at_ = {orbit_.left + column_ * std::abs(orbit_.right - orbit_.left) / orbit_.gridSteps,
           orbit_.top + row_ * std::abs(orbit_.bottom - orbit_.top) / orbit_.gridSteps};
}

bool OrbitTracer::trace(int steps, const Plot& plot) {
    constexpr double escaped = 1000;
    const double cosine = std::cos(orbit_.turn);
    const double sine = std::sin(orbit_.turn);
    const double zoomX = size_.width / (orbit_.right - orbit_.left);
    const double zoomY = size_.height / (orbit_.bottom - orbit_.top);

    for (; steps > 0 && column_ <= lastOfGrid_; --steps) {
        if (stepsOfPath_ < orbit_.longestPath && std::abs(at_.y) < escaped) {
            const double bent = at_.y - orbit_.bend * at_.x * at_.x;
            at_ = {orbit_.stretch * at_.x * cosine - bent * sine, at_.x * sine + bent * cosine};
            ++stepsOfPath_;
            if (at_.x >= orbit_.left && at_.x <= orbit_.right && at_.y >= orbit_.top && at_.y <= orbit_.bottom) {
                plot({base::toInt(std::floor(zoomX * (at_.x - orbit_.left))),
                      base::toInt(std::floor(zoomY * (at_.y - orbit_.top)))},
                     column_);
            }
        } else {
            if (++row_ > lastOfGrid_) {
                row_ = 0;
                ++column_;
            }
            startPath();
        }
    }
    return column_ <= lastOfGrid_;
}

}  // namespace runtime
