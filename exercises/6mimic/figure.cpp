#include "exercises/6mimic/figure.h"

#include <cmath>
#include <cstdint>

#include "base/number.h"

namespace mimic {

Walk Walk::drawIn(base::Random& random, const Parameters& parameters, runtime::DesignPoint corner) {
    Walk walk;
    walk.startAngle = 340 - static_cast<float>(draw(random) * 600.0f);
    walk.angleStep = draw(random);
    walk.bounceX = draw(random) * 30.0f;
    walk.bounceY = draw(random) * 30.0f;
    walk.stepLength = 2 * draw(random) + 1;
    const double r1 = draw(random);
    const double r2 = draw(random);
    walk.yFactor = 1.5 - r1 - r2;
    walk.startX = static_cast<float>((parameters.areaWidth - parameters.penSize - 1) * draw(random)) + 1;
    walk.startY = static_cast<float>((parameters.areaHeight - parameters.penSize - 1) * draw(random)) + 1;
    walk.x = corner.x + walk.startX;
    walk.y = corner.y + walk.startY;
    walk.angle = walk.startAngle;
    return walk;
}

void Walk::step(const Parameters& parameters, runtime::DesignPoint corner) {
    const double right = corner.x + parameters.areaWidth - parameters.penSize;
    const double bottom = corner.y + parameters.areaHeight - parameters.penSize;
    const double radians = angle * 0.017453294;
    angle += angleStep;
    x += stepLength * std::cos(radians);
    y += yFactor * (stepLength * std::sin(radians));
    if (x < corner.x) {
        x = corner.x;
        angle = -bounceX;
    }
    if (y < corner.y) {
        y = corner.y;
        angle = bounceY + 90;
    }
    if (x > right) {
        angle = bounceX + 180;
        x = right - 1;
    }
    if (y > bottom) {
        angle = 270 - bounceY;
        y = bottom - 1;
    }
    while (angle < -360) angle += 360;
    angle = static_cast<double>(static_cast<std::int32_t>(base::roundHalfEven(angle)) % 360);
}

}  // namespace mimic
