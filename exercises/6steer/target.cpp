#include "exercises/6steer/target.h"

#include <cmath>
#include <cstdint>

#include "base/number.h"
#include "exercises/6steer/course.h"

namespace steer {
namespace {

constexpr double minX = targetRadius;
constexpr double maxXOfBox = steer::maxX - 2 * targetRadius - 2;
constexpr double minY = clearCornerBottom;
constexpr double maxYOfBox = steer::maxY - 2 * targetRadius - 2;

}  // namespace

TargetMotion drawMotion(base::Random& random, double targetSwing, double secondsPerStep) {
    TargetMotion motion;
    motion.startAngle = 340 - 600 * draw(random);
    motion.bend = draw(random);
    motion.bend += draw(random);
    motion.bounceX = 30 * draw(random);
    motion.bounceY = 30 * draw(random);
    motion.swing = targetSwing * draw(random) + 1;
    motion.wobble = 2 - static_cast<float>(draw(random));
    motion.wobble -= static_cast<float>(draw(random));
    motion.tickSeconds = secondsPerStep + draw(random) / 50;
    return motion;
}

Target Target::atStart(const TargetMotion& motion) {
    return {.x = steer::maxX / 2 - targetRadius, .y = steer::maxY / 2 - targetRadius, .angle = motion.startAngle};
}

void Target::step(const TargetMotion& motion) {
    const double radians = angle * 0.017453294;
    angle += motion.bend;
    x += motion.swing * std::cos(radians);
    y += motion.wobble * motion.swing * std::sin(radians);
    if (x < minX) {
        x = minX;
        angle = -motion.bounceX;
    }
    if (y < minY) {
        y = minY;
        angle = motion.bounceY + 90;
    }
    if (x > maxXOfBox) {
        angle = motion.bounceX + 180;
        x = maxXOfBox - 1;
    }
    if (y > maxYOfBox) {
        angle = 270 - motion.bounceY;
        y = maxYOfBox - 1;
    }
    while (angle < -360) angle += 360;
    angle = static_cast<double>(static_cast<std::int32_t>(base::roundHalfEven(angle)) % 360);
}

platform::PointF Target::centrePixel(const runtime::Scale& scale) const {
    // The radius keeps the ring round on every screen, so the corner moves to the centre by the same pixels both ways.
    const double radiusPixels = scale.scaleMin(targetRadius);
    const platform::PointF corner = scale.map({x, y});
    return {corner.x + radiusPixels, corner.y + radiusPixels};
}

}  // namespace steer
