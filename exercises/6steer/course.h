#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/random.h"
#include "platform/geometry.h"
#include "runtime/run/scale.h"

/// The winding channel along which the raft is steered, made without a window.
namespace steer {

enum class Direction { Up = 1, Down = 2, Right = 3, Left = 4 };

/// The largest coordinates of the design grid.
inline constexpr double maxX = 639;
inline constexpr double maxY = 479;

/// The top right corner, where the task number and the cancel button stand, stays clear of courses and targets: a
/// vertical course keeps left of this design x, a horizontal one and the target below this design y.
inline constexpr double clearCornerLeft = 546;
inline constexpr double clearCornerBottom = 30;

/// A fresh value of the random source, in the single precision in which the courses were drawn first.
inline double draw(base::Random& random) {
    return static_cast<float>(random.unit());
}

/// What a task is asked to be.
struct CourseRequest {
    bool pointerMode = false;
    bool constantWidth = false;
    /// In level mode: 1 to 9. Otherwise the alternative's width, seconds and step hold.
    std::optional<int> level;
    double width = 0;
    double tickSeconds = 0;
    int driftStep = 1;
    /// Those allowed in pointer mode; none means upwards.
    std::vector<Direction> directions;
};

/// One course, in screen pixels.
struct Course {
    Direction direction = Direction::Up;
    /// Lines across the direction of travel, one for each screen line from the start edge to the goal edge.
    std::vector<std::pair<platform::PointF, platform::PointF>> linePixels;
    /// Where the pointer starts: the middle of the course on its start edge.
    platform::Point startPixel;
    /// The course's base width in design pixels, the seconds of a drift step and its pixels.
    double width = 0;
    double tickSeconds = 0;
    int driftStep = 1;

    bool vertical() const { return direction == Direction::Up || direction == Direction::Down; }
};

Course makeCourse(const runtime::Scale& scale, base::Random& random, const CourseRequest& request);

/// Progress along the direction of travel in per cent of the field, 0 to 100, for the raft at `at`.
double progress(const runtime::Scale& scale, Direction direction, platform::PointF raftPixel);

/// The level after a task of that progress: up after more than 98 per cent, down below 70, within 1 to 9.
int nextLevel(int level, double percent);

}  // namespace steer
