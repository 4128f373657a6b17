#include "exercises/6jumble/lines.h"

#include <algorithm>

#include "base/number.h"

namespace jumble::lines {
namespace {

constexpr int screenBudget = 479;
constexpr int crowdedLines = 7;

}  // namespace

Task::Task(std::vector<std::string> lines, base::Random& random) : lines_(std::move(lines)) {
    // Shuffled as they are cut: each line changes places with one before it, or stays.
    for (int k = 0; k < count(); ++k) {
        screenOrder_.push_back(k);
        std::swap(screenOrder_[random.below(k + 1)], screenOrder_[k]);
    }
    if (count() >= crowdedLines) gap_ = screenBudget / count() - 4;
    for (int k = 1; k <= count(); ++k) {
        Placement place;
        const double r1 = random.unit();
        const double r2 = random.unit();
        place.y = base::toInt(20 * r1 + (gap_ - 20) * k + topMargin - 20 * r2);
        // High lines tilt down to the right and bend, low ones tilt up; those in the middle stay straight.
        if (place.y < 180) {
            place.angle = -(20 * random.unit()) - 10;
            place.curve = -4 * random.unit();
        }
        if (place.y > 300) {
            place.angle = 20 * random.unit() + 15;
            place.curve = 4 * random.unit() + 1;
        }
        const double r7 = random.unit();
        const double r8 = random.unit();
        place.x = base::toInt(60 * r7 + 60 - 40 * r8);
        placements_.push_back(place);
    }
}

bool Task::click(int k) {
    if (k < 0 || k >= count()) return false;
    if (phase_ == Phase::Collecting) {
        if (screenOrder_[k] < 0) return false;
        ++clicks_;
        column_.push_back(std::exchange(screenOrder_[k], -1));
        if (static_cast<int>(column_.size()) == count()) phase_ = Phase::Arranging;
        return true;
    }
    if (phase_ != Phase::Arranging) return false;
    ++clicks_;
    if (k == 0) {
        // The top row goes to the bottom.
        std::rotate(column_.begin(), column_.begin() + 1, column_.end());
    } else {
        const int moved = column_[k];
        column_.erase(column_.begin() + k);
        column_.insert(column_.begin(), moved);
    }
    return true;
}

void Task::finishCollecting() {
    for (int& segment : screenOrder_) {
        if (segment >= 0) column_.push_back(std::exchange(segment, -1));
    }
    phase_ = Phase::Arranging;
}

bool Task::judge(bool showsOrder) {
    bool right = true;
    for (int j = 0; j < count(); ++j) right = right && column_[j] == j;
    phase_ = showsOrder && !right ? Phase::SolutionDue : Phase::Done;
    return right;
}

}  // namespace jumble::lines
