#include "exercises/6mimic/figure.h"

namespace mimic {

Walk Walk::drawIn(base::Random& random, const Parameters& parameters, runtime::DesignPoint corner) {
    Walk walk;
    walk.startAngle = 340 - static_cast<float>(draw(random) * 600.0f);
    walk.course.curvature = draw(random);
    walk.course.leftBounce = draw(random) * 30.0f;
    walk.course.topBounce = draw(random) * 30.0f;
    walk.course.speed = 2 * draw(random) + 1;
    const double r1 = draw(random);
    const double r2 = draw(random);
    walk.course.verticalFactor = 1.5 - r1 - r2;
    walk.startX = static_cast<float>((parameters.areaWidth - parameters.penSize - 1) * draw(random)) + 1;
    walk.startY = static_cast<float>((parameters.areaHeight - parameters.penSize - 1) * draw(random)) + 1;
    walk.pen = {.x = corner.x + walk.startX, .y = corner.y + walk.startY, .heading = walk.startAngle};
    return walk;
}

void Walk::step(const Parameters& parameters, runtime::DesignPoint corner) {
    runtime::stepPen(pen, course,
                     {.left = corner.x,
                      .top = corner.y,
                      .right = corner.x + parameters.areaWidth - parameters.penSize,
                      .bottom = corner.y + parameters.areaHeight - parameters.penSize});
}

}  // namespace mimic
