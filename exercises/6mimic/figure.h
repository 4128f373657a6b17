#pragma once

#include "base/random.h"
#include "exercises/6mimic/parameters.h"
#include "runtime/patterns/pen_walk.h"

/// The random walk of the pen that draws the model figure, without a window. Places are design pixels.
namespace mimic {

/// A fresh value of the random source, in the single precision in which the figures were first drawn.
inline float draw(base::Random& random) {
    return static_cast<float>(random.unit());
}

struct Walk {
    double startAngle = 0;
    runtime::PenCourse course;
    /// Where the pen starts, from the area's top left corner.
    double startX = 0;
    double startY = 0;
    runtime::Pen pen;

    /// Draws a new walk that starts in the area at `corner`.
    static Walk drawIn(base::Random& random, const Parameters& parameters, runtime::DesignPoint corner);
    /// One step, bouncing off the edges of the area at `corner`.
    void step(const Parameters& parameters, runtime::DesignPoint corner);
};

}  // namespace mimic
