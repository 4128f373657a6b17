#pragma once

#include <vector>

#include "base/random.h"
#include "runtime/run/scale.h"

namespace retain {

inline constexpr runtime::DesignSize figureBox{200, 120};

/// A trail of squares that wanders through a box and bounces off its walls. Angles are degrees, lengths design pixels.
struct RandomFigure {
    /// The index of the last square.
    int steps = 0;
    int squareSize = 0;
    double startAngle = 0;
    double turnStep = 0;
    /// How far from straight the trail leaves the side walls, and the top and bottom.
    double wallAngleX = 0;
    double wallAngleY = 0;
    runtime::DesignPoint start;
    double stepLength = 0;
    double yFactor = 0;
    /// The first square in the second colour.
    int switchStep = 0;
    int firstColour = 0;
    int secondColour = 0;
};

RandomFigure newFigure(base::Random& random);

/// The top left corners of the squares, counted from that of the box.
std::vector<runtime::DesignPoint> trailOf(const RandomFigure& figure);

}  // namespace retain
