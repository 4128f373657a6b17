#include "exercises/6shortcut/drive.h"

#include <cmath>

namespace shortcut {

Drive::Drive(const Network& network, const std::vector<Road>& roads, std::vector<int> goals, int nodeRadius)
    : network_(network),
      roads_(roads),
      goals_(std::move(goals)),
      radius_(nodeRadius),
      x_(network.crossing(goals_.front()).x),
      y_(network.crossing(goals_.front()).y),
      route_{goals_.front()},
      visited_(goals_.size(), false),
      current_(goals_.front()) {}

bool Drive::canMoveTo(int x, int y) {
    near_ = false;
    if (target_ != -1) {
        // Near a crossing at either end of the road, or one of their neighbours: the crossings are round.
        for (int a = 1; a <= network_.crossingCount(); ++a) {
            const bool beside =
                a == current_ || a == target_ || network_.weight(a, current_) != 0 || network_.weight(a, target_) != 0;
            if (!beside) continue;
            const double dx = x - network_.crossing(a).x;
            const double dy = y - network_.crossing(a).y;
            if (static_cast<float>(std::sqrt(dx * dx + dy * dy)) > radius_) continue;
            near_ = true;
            if (a == target_) reached_ = a;
            return true;
        }
    }
    for (const Road& road : roads_) {
        if (road.joins(current_) && road.contains(x, y)) {
            target_ = road.otherEnd(current_);
            return true;
        }
        if (road.joins(target_) && road.contains(x, y)) {
            reached_ = target_;
            return true;
        }
    }
    return false;
}

bool Drive::allMiddleGoalsVisited() const {
    for (size_t i = 1; i + 1 < goals_.size(); ++i) {
        if (!visited_[i]) return false;
    }
    return true;
}

Drive::Step Drive::step(int dx, int dy) {
    if (!canMoveTo(x_ + dx, y_ + dy)) return Step::Blocked;
    x_ += dx;
    y_ += dy;
    if (reached_ != -1 && reached_ != current_) {
        if (static_cast<int>(route_.size()) >= mostCrossings) return Step::Overflow;
        route_.push_back(reached_);
        current_ = reached_;
    }
    if (!near_) return Step::Moved;
    const size_t last = goals_.size() - 1;
    for (size_t i = 1; i <= last; ++i) {
        if (goals_[i] != reached_) continue;
        if (i == last) {
            if (allMiddleGoalsVisited()) return Step::Finished;
        } else if (!visited_[i]) {
            visited_[i] = true;
            visitedGoal_ = goals_[i];
            return Step::GoalVisited;
        }
    }
    return Step::Moved;
}

int Drive::length() const {
    int sum = 0;
    for (size_t k = 0; k + 1 < route_.size(); ++k) sum += network_.weight(route_[k], route_[k + 1]);
    return sum;
}

}  // namespace shortcut
