#pragma once

#include <string>
#include <vector>

#include "exercises/6halt/parameters.h"
#include "runtime/run/tally.h"

namespace runtime {
class Legend;
}

namespace halt {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue lowestTarget = formats::value10;   ///< analog; digital: the decimals
inline constexpr formats::DefinedValue highestTarget = formats::value11;  ///< analog
inline constexpr formats::DefinedValue largestError = formats::value15;
inline constexpr formats::DefinedValue smallestError = formats::value28;

/// What one phase came to: the tally, whose points are the absolute errors, and the extremes, which are no sums.
struct Errors {
    runtime::Tally tally{0};
    /// Before the first task.
    double largest = -9999;
    double smallest = 9999;

    void add(double error);
    /// The mean errors of the run and of its halves, each left unmeasured where its part has no task.
    void store(runtime::Legend& legend) const;
};

/// The entry of the list for a signed error, rounded to two places.
double listEntry(double error);

void storeLegend(runtime::Legend& legend, const Parameters& parameters, const Errors& errors);

/// The two lines of the feedback file: the smallest and the largest error.
std::vector<std::string> feedbackLines(const Parameters& parameters, const Errors& errors);

/// The display's number picture: three places, the point and the decimals.
std::string displayPicture(int decimals);

}  // namespace halt
