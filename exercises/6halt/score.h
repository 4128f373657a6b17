#pragma once

#include <string>
#include <vector>

#include "exercises/6halt/parameters.h"
#include "runtime/result_plan.h"
#include "runtime/tally.h"

namespace halt {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue lowestTarget = formats::value10;   ///< analog; digital: the decimals
inline constexpr formats::DefinedValue highestTarget = formats::value11;  ///< analog
inline constexpr formats::DefinedValue largestError = formats::value15;
inline constexpr formats::DefinedValue smallestError = formats::value28;

/// The score is the mean error, in positions of the hand or in seconds; the list holds each signed error.
inline constexpr runtime::ResultPlan resultPlan{
    .definition = 23,
    .lists = {formats::ListFlag::Times},
    .feedback = {formats::Feedback::FinalComparison},
    .feedbackAlways = {formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Solution,
                       formats::Feedback::AnswerTime, formats::Feedback::Spare},
    .input = runtime::Input::MouseOrKeys,
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::Score, formats::ResultLine::Comparison},
};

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
