#pragma once

#include <array>
#include <vector>

#include "base/random.h"

namespace alike {

/// One square of a figure's path, in design pixels.
struct Square {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int colour = 0;

    friend bool operator==(const Square&, const Square&) = default;
};

/// A path of small coloured squares that wanders through a framed box, bouncing off its walls. Drawing it takes no
/// random values, so a copy draws the same path.
struct Figure {
    int boxLeft = 80;
    int boxTop = 60;
    int boxWidth = 200;
    int boxHeight = 120;
    int steps = 800;
    int size = 12;
    double heading = 0;
    double curvature = 0;
    double leftBounce = 0;
    double topBounce = 0;
    double startX = 1;
    double startY = 1;
    float speed = 1;
    double verticalFactor = 1;
    int colourChange = 300;
    int firstColour = 2;
    int secondColour = 2;

    /// New random parameters; the colours only when asked for.
    void renew(base::Random& random, bool newColours);
    /// The squares of the path, from the start.
    std::vector<Square> path() const;
    /// The frame around the box: left, top, right and bottom edges.
    std::array<int, 4> frame() const;
};

/// The five ways in which the right figure differs from the left one.
enum class Change { None = 0, Flat = 1, NewPath = 2, Shorter = 3, Smaller = 4, Shifted = 5 };

/// Changes the copy of the left figure. `leftCurvature` is the left figure's.
void applyChange(Figure& figure, Change change, double leftCurvature, base::Random& random);

/// How the kind of change and the level follow the answers: four right answers in a row make the change subtler,
/// two wrong ones in a row plainer.
class ChangeSteps {
public:
    static constexpr int empty = 9;

    /// Notes an answer; returns the change of level: +1, -1 or 0.
    int note(bool right);
    Change kind() const { return static_cast<Change>(kind_); }

private:
    std::array<int, 4> history_{empty, empty, empty, empty};
    int kind_ = 3;
};

}  // namespace alike
