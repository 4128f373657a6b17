#pragma once

#include <string>

#include "base/random.h"
#include "exercises/6angle/parameters.h"
#include "runtime/run/tally.h"

namespace runtime {
class Legend;
}

namespace angle {

/// Radians rounded to five places, as the task draws and shows them.
float degreesToRadians(int degrees);
float radiansToDegrees(double radians);

/// An angle to name: its size, and where its first ray points, counter-clockwise from the right, in whole degrees.
struct Angle {
    int size = 0;
    int firstDirection = 0;
    /// The direction of the second ray, from 0 to 359.
    int secondDirection() const { return ((firstDirection + size) % 360 + 360) % 360; }
};

Angle drawAngle(const Parameters& parameters, base::Random& random);

/// What a typed answer came to.
struct Judged {
    /// The answer in whole degrees, and its error.
    int degrees = 0;
    int error = 0;
    bool right = false;
    /// The right value and the deviation, as the error text shows them.
    std::string rightValue;
    std::string deviation;
};

/// The value of a typed answer: the number at its start, either separator taken as the point; 0 for none.
double typedValue(const std::string& typed);
/// Radians of 10 or more are refused: the client is warned and may type again.
bool refused(const Parameters& parameters, double value);
Judged judge(const Parameters& parameters, double value, int size);

/// Stores what a phase's tally came to, whose points are the absolute errors in degrees: the mean errors and times of
/// the run and of its halves. `helpOffered`: the helps are counted, from 0.
void storeResult(runtime::Legend& legend, const runtime::Tally& tally, bool helpOffered);

}  // namespace angle
