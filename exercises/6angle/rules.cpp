#include "exercises/6angle/rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/ending.h"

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

void storeResult(runtime::Legend& legend, const runtime::Tally& tally, bool helpOffered) {
    const runtime::Totals& all = tally.all();
    if (helpOffered) legend.setHelpCount(all.helps);
    const int n = all.tasks;
    if (n <= 0) return;  // no task: nothing was measured
    // A run of one task has no first half; its second half is the whole run.
    runtime::Totals first{.tasks = 0};
    if (const auto halves = tally.halves()) first = halves->first;
    const int h = first.tasks;
    legend.setMeanTime(std::min(all.seconds / n, runtime::longestStoredTime));
    legend.setScore(all.points / n);
    legend.setHalfScores(h > 0 ? first.points / h : formats::notMeasured, (all.points - first.points) / (n - h));
    legend.setHalfTimes(h > 0 ? first.seconds / h : formats::notMeasuredReal, (all.seconds - first.seconds) / (n - h));
}

}  // namespace angle
