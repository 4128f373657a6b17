#pragma once

#include <variant>

#include "exercises/6shapes/triangle.h"

namespace shapes {

/// A circle of which one measure is given and another asked. The measures go by their names.
struct CircleTask {
    TaskType type = TaskType::WidthToCircumference;
    Text given = Text::Diameter;
    int givenValue = 0;
    Text asked = Text::Circumference;
    double radius = 0;
    /// The direction of the drawn radius or diameter.
    double turnAngle = 0;

    double solution() const;
};

using Task = std::variant<CircleTask, TriangleTask>;

/// Makes a task of one of the types that the alternative allows.
Task geomaufgabe(const Parameters& parameters, base::Random& random);

double solutionOf(const Task& task);

/// What the item list keeps of a task: its type, and 10 more with the altitude.
int taskCode(const Task& task);

/// Rounds to one decimal, at which answers are judged. Halves go to the even digit, except that x.25 and x.35 go away
/// from zero.
float fnrund(double value);

}  // namespace shapes
