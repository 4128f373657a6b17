#pragma once

/// The pen of the wandering figures: it walks through a box in a curve and turns away from a wall it reaches.
namespace runtime {

/// How the pen walks, in design pixels and degrees.
struct PenCourse {
    /// Added to the heading after each step.
    double curvature = 0;
    /// The headings after reaching the left or right wall and the top or bottom wall.
    double leftBounce = 0;
    double topBounce = 0;
    float speed = 1;
    /// The vertical part of each step is this much of the horizontal one's scale.
    double verticalFactor = 1;
};

struct Pen {
    double x = 0;
    double y = 0;
    /// Degrees; a whole number after every step.
    double heading = 0;
};

/// Where the pen may stand: its top left corner from (left, top) to (right, bottom).
struct PenBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// One step along the heading, then the turn by the curvature or off the wall that the step reached.
void stepPen(Pen& pen, const PenCourse& course, const PenBox& box);

}  // namespace runtime
