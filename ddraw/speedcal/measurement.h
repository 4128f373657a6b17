#pragma once

#include <string>

#include "base/random.h"

namespace speedcal {

inline constexpr int ballDiameter = 25;

/// Balls that fall by a fixed step per frame, so that their time tells the pace of the frames.
class Measurement {
public:
    /// Times are seconds on any one clock.
    Measurement(base::Random& random, double now) : random_(random), start_(now) {}

    /// False when enough balls have landed.
    bool FrameStep(double now);

    int ballX() const { return x_; }
    int ballY() const { return y_; }
    /// A working colour.
    int ballColour() const { return colour_; }

    int ballCount() const { return ballCount_; }
    double measuredSeconds() const { return measuredSeconds_; }
    /// How many times faster than the reference display this one is.
    float speedFactor() const;
    /// Whether the frames seem to have waited for the display.
    bool synchronised() const { return measuredSeconds_ >= 6 || ballCount_ <= fewestBalls; }

private:
    static constexpr int fewestBalls = 10;

    void dropBall();

    base::Random& random_;
    double start_;
    double measuredSeconds_ = 0;
    int ballCount_ = 0;
    bool newBallDue_ = true;
    int frame_ = 0;
    double drift_ = 0;
    int x_ = 0;
    int y_ = 0;
    int colour_ = 0;
};

}  // namespace speedcal
