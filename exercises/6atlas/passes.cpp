#include "exercises/6atlas/passes.h"

#include <cmath>

#include "base/error.h"

namespace atlas {

PassPlan PassPlan::first(int taskCount, int placeCount) {
    PassPlan plan;
    plan.taskCount_ = taskCount;
    plan.placeCount_ = placeCount;
    return plan;
}

PassPlan PassPlan::repeat(int number, std::vector<int> missed) {
    PassPlan plan;
    plan.taskCount_ = static_cast<int>(missed.size());
    plan.repeat_ = number;
    plan.missed_ = std::move(missed);
    return plan;
}

int PassPlan::placeOf(int taskNo, base::Random& random) const {
    if (isRepeat()) return base::at(missed_, taskNo - 1);
    const int inOrder = taskNo - 1;
    const int lastPlace = placeCount_ - 1;
    if (inOrder <= lastPlace) return inOrder;
    // Rounded down from below the last index: the last place is never drawn again.
    return static_cast<int>(std::floor(random.unit() * lastPlace));
}

std::string PassPlan::label(int taskNo) const {
    const std::string counter = std::to_string(taskNo) + "/" + std::to_string(taskCount_);
    return isRepeat() ? "R" + std::to_string(repeat_) + ":" + counter : counter;
}

std::vector<int> helpSteps(int helpFlags) {
    std::vector<int> steps;
    const bool fifthWithFourth = (helpFlags & (1 << 7)) != 0 && (helpFlags & (1 << 4)) != 0;
    for (int bit = 0; bit <= 5; ++bit) {
        if ((helpFlags & (1 << bit)) == 0) continue;
        if (bit == 5 && fifthWithFourth) continue;
        steps.push_back(bit);
    }
    return steps;
}

}  // namespace atlas
