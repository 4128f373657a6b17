#include "exercises/6angle/rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "base/number.h"
#include "base/text.h"

namespace angle {

float degreesToRadians(int degrees) {
    return static_cast<float>(base::ROUNDX(2 * degrees * std::numbers::pi / 360, 5));
}

float radiansToDegrees(double radians) {
    return static_cast<float>(radians * 360 / (2 * std::numbers::pi));
}

Angle drawAngle(const Parameters& parameters, base::Random& random) {
    const auto randomInt = [&](int n) { return static_cast<int>(n * static_cast<float>(random.unit())) + 1; };
    Angle angle{.size = parameters.minAngle + randomInt(parameters.maxAngle - parameters.minAngle)};
    const std::vector<int>& directions = parameters.firstDirections;
    angle.firstDirection = directions.empty() ? static_cast<int>(static_cast<float>(random.unit()) * 360)
                                              : directions[randomInt(static_cast<int>(directions.size())) - 1];
    return angle;
}

double typedValue(const std::string& typed) {
    return base::val(base::replace(typed, ",", "."));
}

bool refused(const Parameters& parameters, double value) {
    return parameters.radians && value >= 10;
}

Judged judge(const Parameters& parameters, double value, int size) {
    Judged judged;
    judged.degrees = base::toInt(parameters.radians ? radiansToDegrees(value) : value);
    judged.error = judged.degrees - size;
    judged.right = judged.error == 0;
    if (parameters.radians) {
        const float right = degreesToRadians(size);
        judged.rightValue = base::numberText(right);
        judged.deviation = base::numberText(base::ROUNDX(std::abs(value - right), 5));
    } else {
        judged.rightValue = base::numberText(size);
        judged.deviation = base::numberText(std::abs(judged.error));
    }
    return judged;
}

void AngleSums::add(int taskNo, const Judged& judged, double seconds, int helps) {
    time_ += seconds;
    errorSum_ += std::abs(judged.error);
    helps_ += helps;
    if (taskNo == halfTask_) {
        firstHalfTime_ = time_;
        firstHalfErrors_ = errorSum_;
    }
}

void AngleSums::store(runtime::Legend& legend, bool helpOffered) const {
    if (helpOffered) legend.setHelpCount(helps_);
    const int n = taskCount_;
    const int h = halfTask_;
    if (n <= 0) return;  // no task: nothing was measured
    legend.setMeanTime(std::min(time_ / n, runtime::longestStoredTime));
    legend.setScore(static_cast<double>(errorSum_) / n);
    // A run of one task has no first half; its second half is the whole run.
    const double firstTime = firstHalfTime_.value_or(0);
    legend.setHalfScores(h > 0 ? static_cast<double>(firstHalfErrors_) / h : formats::notMeasured,
                         static_cast<double>(errorSum_ - firstHalfErrors_) / (n - h));
    legend.setHalfTimes(h > 0 ? firstTime / h : formats::notMeasuredReal, (time_ - firstTime) / (n - h));
}

}  // namespace angle
