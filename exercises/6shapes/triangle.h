#pragma once

#include <array>

#include "base/random.h"
#include "exercises/6shapes/parameters.h"
#include "platform/geometry.h"

namespace shapes {

/// Design pixels for one unit of length.
inline constexpr double unitLength = 26.3;
/// Where a triangle's centroid lies.
inline constexpr platform::PointF triangleCentre{200, 180};

/// The point that far from `from`. An angle of 0 points down, and angles grow counter-clockwise.
platform::PointF stepFrom(platform::PointF from, double distance, double angle);
/// The point at `share` of the way between two others.
platform::PointF partWay(platform::PointF from, platform::PointF to, double share);

/// The legs a and b, the hypotenuse c, the altitude h, and the parts p (under a) and q (under b) that h cuts c into.
enum class Measure { A, B, C, H, P, Q };

enum class Role { Hidden, Plain, Given1, Given2, Asked };

struct Segment {
    double length = 0;
    Role role = Role::Hidden;
};

/// A right triangle of which two measures are given and one is asked.
struct TriangleTask {
    TaskType type = TaskType::Pythagoras;
    /// Which of its theorem's three measures is the unknown one; from 0.
    int variant = 0;
    /// The question goes a step beyond that theorem.
    bool withAltitude = false;
    std::array<Segment, 6> segments{};
    /// p and q are drawn beside the hypotenuse, because that is drawn too.
    bool pqApart = false;

    /// The direction from B to the right angle at C, and the corners in design pixels.
    double turnAngle = 0;
    platform::PointF ptA, ptB, ptC;

    Segment& operator[](Measure measure) { return segments[static_cast<size_t>(measure)]; }
    const Segment& operator[](Measure measure) const { return segments[static_cast<size_t>(measure)]; }
    double solution() const;
};

TriangleTask makeTriangleTask(TaskType type, const Parameters& parameters, base::Random& random);

}  // namespace shapes
