#pragma once

#include <vector>

#include "exercises/6shortcut/network.h"

namespace shortcut {

/// The cursor that the client drives along the roads, and the crossings that it has passed.
class Drive {
public:
    /// A route may pass this many crossings; a longer one fails the task.
    static constexpr int mostCrossings = 100;

    enum class Step {
        Blocked,  ///< the cursor would leave the roads
        Moved,
        GoalVisited,  ///< a middle goal reached for the first time
        Finished,     ///< the end reached after all middle goals
        Overflow,     ///< the route has grown too long
    };

    Drive(const Network& network, const std::vector<Road>& roads, std::vector<int> goals, int nodeRadius);

    /// Moves the cursor by that much if it stays on the roads.
    Step step(int dx, int dy);

    int x() const { return x_; }
    int y() const { return y_; }
    const std::vector<int>& route() const { return route_; }
    const std::vector<int>& goals() const { return goals_; }
    /// The middle goal that the last step visited.
    int visitedGoal() const { return visitedGoal_; }
    /// The sum of the road lengths of the route.
    int length() const;

private:
    bool canMoveTo(int x, int y);
    bool allMiddleGoalsVisited() const;

    const Network& network_;
    const std::vector<Road>& roads_;
    std::vector<int> goals_;
    int radius_;
    int x_;
    int y_;
    std::vector<int> route_;
    std::vector<bool> visited_;
    int current_;
    int target_ = -1;
    int reached_ = -1;
    bool near_ = false;
    int visitedGoal_ = 0;
};

}  // namespace shortcut
