#include "exercises/6bearing/rules.h"

#include <algorithm>

namespace bearing {
namespace {

// Needle and pointer never take the eighth direction. Every answer still occurs, as it is the difference of the two.
constexpr int drawnDirections = directionCount - 1;

int eighthsClockwise(int from, int to) {
    return (from - to + directionCount) % directionCount;
}

}  // namespace

int Task::angleOfWord(int index) const {
    return normalised(needleAngle - index * degreesPerDirection);
}

Rules::Rules(const Parameters& parameters, base::Random& random)
    : parameters_(parameters), random_(random), rotationOffset_(randomOffset()) {}

Task Rules::nextReadTask() {
    placeNeedle();
    const auto fixed = parameters_.fixedPointerDir;
    pointerDir_ = fixed ? *fixed : drawDirection(drawnDirections, pointerDir_);
    return {angleOf(needleDir_), angleOf(pointerDir_), eighthsClockwise(needleDir_, pointerDir_)};
}

Task Rules::nextSetTask() {
    placeNeedle();
    targetDir_ = drawDirection(directionCount, targetDir_);
    pointerDir_ = drawDirection(drawnDirections, pointerDir_, eighthsClockwise(needleDir_, targetDir_));
    return {angleOf(needleDir_), angleOf(pointerDir_), targetDir_};
}

int Rules::randomOffset() {
    if (parameters_.has(Option::Upright)) return 0;
    for (;;) {
        if (const int offset = random_.below(360); offset % degreesPerDirection != 0) return offset;
    }
}

void Rules::placeNeedle() {
    if (parameters_.has(Option::RandomNeedle)) rotationOffset_ = randomOffset();
    const auto fixed = parameters_.fixedNeedleDir;
    needleDir_ = fixed ? *fixed : drawDirection(drawnDirections, needleDir_);
}

int Rules::drawDirection(int choices, int previous, int barred) {
    for (;;) {
        if (const int direction = random_.below(choices); direction != previous && direction != barred)
            return direction;
    }
}

int Rules::angleOf(int direction) const {
    return normalised(direction * degreesPerDirection + rotationOffset_);
}

int normalised(int degrees) {
    return (degrees % 360 + 360) % 360;
}

int angleError(int degrees, int otherDegrees) {
    const int difference = normalised(degrees - otherDegrees);
    return std::min(difference, 360 - difference);
}

}  // namespace bearing
