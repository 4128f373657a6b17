#pragma once

#include "base/random.h"
#include "platform/geometry.h"
#include "runtime/run/scale.h"

/// The target that the client follows with the pointer, moved without a window. Places are design pixels: the top
/// left corner of the target's box.
namespace steer {

inline constexpr int targetRadius = 14;

/// How the target moves in one task, drawn before the task starts.
struct TargetMotion {
    double startAngle = 0;
    double bend = 0;
    double bounceX = 0;
    double bounceY = 0;
    double swing = 0;
    float wobble = 0;
    double tickSeconds = 0;
};

TargetMotion drawMotion(base::Random& random, double targetSwing, double secondsPerStep);

struct Target {
    double x = 0;
    double y = 0;
    /// Degrees; a whole number after every step.
    double angle = 0;

    /// Where each task starts: the middle of the field.
    static Target atStart(const TargetMotion& motion);
    /// One step, bouncing off the bounds of the field.
    void step(const TargetMotion& motion);
    /// The centre on the screen, where the pointer is measured against it.
    platform::PointF centrePixel(const runtime::Scale& scale) const;
};

}  // namespace steer
