#include "exercises/6spatial/turning.h"

#include "base/number.h"

namespace spatial {
namespace {

Pose wrongPose(Pose target, const Parameters& parameters, base::Random& random) {
    if (parameters.has(Option::FreeAxis)) return {.x = (base::toInt(target.x) + 90 * random.between(2, 3)) % 361 * 1.0};
    return {target.x + 60 + randomAngle(random), target.y + 30 + randomAngle(random),
            target.z + 30 + randomAngle(random)};
}

}  // namespace

std::vector<Axis> turnAxes(const Parameters& parameters) {
    if (parameters.has(Option::FreeAxis)) return {Axis::Free};
    std::vector<Axis> axes;
    if (parameters.has(Option::TurnZ)) axes.push_back(Axis::Z);
    if (parameters.has(Option::TurnY)) axes.push_back(Axis::Y);
    if (parameters.has(Option::TurnX)) axes.push_back(Axis::X);
    return axes;
}

Turning::Turning(const Task& task, const Parameters& parameters, base::Random& random)
    : ownAxes_(parameters.has(Option::QuarterTurns)), target_(posed(*task.solid, task.target, parameters)) {
    if (ownAxes_) {
        randomReorient(random);
    } else {
        copy_ = posed(*task.solid, wrongPose(task.target, parameters, random), parameters);
    }
}

// A half turn about one axis and a quarter turn about another: three quarter turns undo it, and no fewer.
void Turning::randomReorient(base::Random& random) {
    const int halfTurnAxis = random.below(axisCount);
    const int quarterTurnAxis = (halfTurnAxis + random.between(1, 2)) % axisCount;
    freeAxis_ = target_.axis(quarterTurnAxis);
    copy_ = target_;
    rotateAxis(copy_.points, target_.axis(halfTurnAxis), 180);
    rotateAxis(copy_.points, freeAxis_, random.chance(0.5) ? -90 : 90);
}

void Turning::turn(Axis axis, double degrees) {
    if (axis == Axis::Y) degrees = -degrees;
    if (axis == Axis::Free) return rotateAxis(copy_.points, freeAxis_, degrees);
    if (ownAxes_) return rotateAxis(copy_.points, target_.axis(static_cast<int>(axis)), degrees);
    const auto rotate = axis == Axis::X ? rotateX : axis == Axis::Y ? rotateY : rotateZ;
    rotate(copy_.points, degrees);
}

double Turning::deviationPercent() const {
    int degrees = 0;
    for (int axis = 0; axis < axisCount; ++axis) {
        degrees += base::toInt(angleBetween(target_.axis(axis), copy_.axis(axis)));
    }
    return degrees * 100.0 / 360;
}

}  // namespace spatial
