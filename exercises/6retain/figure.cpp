#include "exercises/6retain/figure.h"

#include <cmath>
#include <numbers>

#include "base/number.h"

namespace retain {

RandomFigure newFigure(base::Random& random) {
    RandomFigure figure;
    figure.steps = base::toInt(800 + random.unit() * 180);
    figure.squareSize = base::toInt(12 + random.unit() * 6);
    figure.startAngle = 340 - random.unit() * 600;
    figure.turnStep = random.unit();
    figure.wallAngleX = random.unit() * 30;
    figure.wallAngleY = random.unit() * 30;
    figure.start.x = (figureBox.width - figure.squareSize - 1) * random.unit() + 1;
    figure.start.y = (figureBox.height - figure.squareSize - 1) * random.unit() + 1;
    figure.stepLength = 2 * random.unit() + 1;
    figure.yFactor = 1.5 - random.unit();
    figure.yFactor -= random.unit();
    figure.switchStep = base::toInt((figure.steps - 450) * random.unit() + 300);
    figure.firstColour = random.unit() > 0.5 ? 14 : 13;
    figure.secondColour = random.between(1, 12);
    return figure;
}

std::vector<runtime::DesignPoint> trailOf(const RandomFigure& figure) {
    const double right = figureBox.width - figure.squareSize;
    const double bottom = figureBox.height - figure.squareSize;
    runtime::DesignPoint at = figure.start;
    double angle = figure.startAngle;
    const auto bounce = [&angle](double& coordinate, double to, double newAngle) {
        coordinate = to;
        angle = newAngle;
    };

    std::vector<runtime::DesignPoint> trail;
    for (int step = 0; step <= figure.steps; ++step) {
        trail.push_back(at);
        const double radians = angle * std::numbers::pi / 180;
        angle += figure.turnStep;
        at.x += figure.stepLength * std::cos(radians);
        at.y += figure.yFactor * figure.stepLength * std::sin(radians);
        if (at.x < 0) bounce(at.x, 0, -figure.wallAngleX);
        if (at.y < 0) bounce(at.y, 0, figure.wallAngleY + 90);
        if (at.x > right) bounce(at.x, right - 1, figure.wallAngleX + 180);
        if (at.y > bottom) bounce(at.y, bottom - 1, 270 - figure.wallAngleY);
        // Whole degrees: a trail either curves by one degree a step or runs straight.
        angle = base::toInt(angle) % 360;
    }
    return trail;
}

}  // namespace retain
