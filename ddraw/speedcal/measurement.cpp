#include "ddraw/speedcal/measurement.h"

#include <algorithm>

#include "ddraw/framework/random.h"
#include "ddraw/framework/viewport.h"

namespace speedcal {
namespace {

constexpr double gravity = 0.06;
constexpr int firstBallColour = 7;
constexpr int lastBallColour = 15;
constexpr int startX = 200;
constexpr int floorY = ddraw::designHeight - 4 - ballDiameter;
constexpr double shortestSeconds = 5;
constexpr double referenceSecondsPerBall = 2.1;

}  // namespace

void Measurement::dropBall() {
    colour_ = std::min(firstBallColour + 9 * random_.rand15() / 32767, lastBallColour);
    drift_ = 2 * ddraw::RandomFraction(random_) + 0.5;
    frame_ = 0;
    ++ballCount_;
}

bool Measurement::FrameStep(double now) {
    if (newBallDue_) dropBall();
    x_ = static_cast<int>(startX + drift_ * frame_);
    y_ = static_cast<int>(gravity / 2 * frame_ * frame_);
    ++frame_;
    newBallDue_ = y_ >= floorY;
    if (!newBallDue_) return true;
    measuredSeconds_ = now - start_;
    return ballCount_ < fewestBalls || measuredSeconds_ <= shortestSeconds;
}

float Measurement::speedFactor() const {
    return static_cast<float>(referenceSecondsPerBall / (measuredSeconds_ / ballCount_));
}

}  // namespace speedcal
