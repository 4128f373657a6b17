#pragma once

#include <vector>

#include "exercises/6spatial/lesson.h"

namespace runtime {
struct Phase;
}

namespace spatial {

inline constexpr int viewCount = 6;
/// The one axis of Option::FreeAxis.
inline constexpr Vector freeAxis{1, 1, 1};

/// Degrees about the three axes of the screen, applied in this order.
struct Pose {
    double x = 0;
    double y = 0;
    double z = 0;
};

struct Task {
    /// As it is in the scene file.
    const Solid* solid = nullptr;
    Pose target;
    /// When choosing: poses that lie in a row, one of them the target's.
    std::vector<Pose> views;
    int rightView = 0;
};

/// The solids come in their order while they last, then at random. The practice uses only the last one.
Task newTask(const Lesson& lesson, const runtime::Phase& phase, base::Random& random);

/// The solid at the size of the tasks, turned about those axes that the alternative uses.
Solid posed(Solid solid, Pose pose, const Parameters& parameters);

/// 45, 135 or 225.
double randomAngle(base::Random& random);

}  // namespace spatial
