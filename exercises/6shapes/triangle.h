#pragma once

#include <array>
#include <cmath>

#include "base/random.h"
#include "exercises/6shapes/parameters.h"
#include "platform/geometry.h"
#include "runtime/run/scale.h"

namespace shapes {

/// Design pixels for one unit of length.
inline constexpr double unitLength = 26.3;
/// Where a triangle's centroid lies.
inline constexpr runtime::DesignPoint triangleCentre{200, 180};

/// The point that far from `from`, on the design grid or on the screen alike. An angle of 0 points down, and angles
/// grow counter-clockwise.
template <class Place>
Place stepFrom(Place from, double distance, double angle) {
    return {from.x + distance * std::sin(angle), from.y + distance * std::cos(angle)};
}
/// The point at `share` of the way between two others.
template <class Place>
Place partWay(Place from, Place to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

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

    /// The direction from B to the right angle at C, and the corners.
    double turnAngle = 0;
    runtime::DesignPoint ptA, ptB, ptC;

    Segment& operator[](Measure measure) { return segments[static_cast<size_t>(measure)]; }
    const Segment& operator[](Measure measure) const { return segments[static_cast<size_t>(measure)]; }
    double solution() const;
};

TriangleTask makeTriangleTask(TaskType type, const Parameters& parameters, base::Random& random);

}  // namespace shapes
