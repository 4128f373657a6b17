#pragma once

#include "base/random.h"
#include "exercises/6bearing/parameters.h"

namespace bearing {

/// Angles are degrees from 0 to 359, counter-clockwise from the right.
struct Task {
    int needleAngle = 0;
    int pointerAngle = 0;
    /// The word, counted clockwise from north, that names the pointer's direction or the one that is asked for.
    int word = 0;

    int angleOfWord(int index) const;
};

/// Deals the tasks of a run. No direction is drawn twice running.
class Rules {
public:
    Rules(const Parameters& parameters, base::Random& random);

    Task nextReadTask();
    /// The pointer never starts out right.
    Task nextSetTask();

private:
    int randomOffset();
    void placeNeedle();
    int drawDirection(int choices, int previous, int barred = -1);
    int angleOf(int direction) const;

    const Parameters& parameters_;
    base::Random& random_;
    int rotationOffset_;
    int needleDir_ = 0;
    int pointerDir_ = 0;
    int targetDir_ = 1;
};

/// Brings an angle into 0 to 359.
int normalised(int degrees);

/// The smaller angle between two directions, 0 to 180.
int angleError(int degrees, int otherDegrees);

}  // namespace bearing
