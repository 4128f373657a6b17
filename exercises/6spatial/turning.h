#pragma once

#include <vector>

#include "exercises/6spatial/tasks.h"

namespace spatial {

enum class Axis { X, Y, Z, Free };

/// The axes that have a button, from left to right.
std::vector<Axis> turnAxes(const Parameters& parameters);

/// The copy that the client turns until it stands like the target.
class Turning {
public:
    /// The copy starts out in a wrong pose.
    Turning(const Task& task, const Parameters& parameters, base::Random& random);

    const Solid& target() const { return target_; }
    const Solid& copy() const { return copy_; }

    /// About an axis of the screen, or for quarter turns about one of the target's own.
    void turn(Axis axis, double degrees);
    /// The whole degrees by which the copy's three axes miss the target's, as a share of a full turn.
    double deviationPercent() const;

private:
    void randomReorient(base::Random& random);

    bool ownAxes_;
    Solid target_;
    Solid copy_;
    Vector freeAxis_ = freeAxis;
};

}  // namespace spatial
