#include "runtime/patterns/pen_walk.h"

#include <cmath>

namespace runtime {
namespace {

/// Degrees to radians, to the precision that the figures have always been drawn with.
constexpr double radiansPerDegree = 0.017453294;

}  // namespace

void stepPen(Pen& pen, const PenCourse& course, const PenBox& box) {
    const double radians = pen.heading * radiansPerDegree;
    pen.heading += course.curvature;
    pen.x += course.speed * std::cos(radians);
    pen.y += course.verticalFactor * (course.speed * std::sin(radians));
    if (pen.x < box.left) {
        pen.x = box.left;
        pen.heading = -course.leftBounce;
    }
    if (pen.y < box.top) {
        pen.y = box.top;
        pen.heading = course.topBounce + 90;
    }
    if (pen.x > box.right) {
        pen.heading = course.leftBounce + 180;
        pen.x = box.right - 1;
    }
    if (pen.y > box.bottom) {
        pen.heading = 270 - course.topBounce;
        pen.y = box.bottom - 1;
    }
    while (pen.heading < -360) pen.heading += 360;
    // A whole number of degrees from here on, rounded half to even, the remainder taking the sign of the dividend.
    pen.heading = std::fmod(std::nearbyint(pen.heading), 360.0);
}

}  // namespace runtime
