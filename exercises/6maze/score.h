#pragma once

#include <optional>

#include "runtime/result_plan.h"

namespace maze {

/// What the counted tasks come to, and what was taken after the task in the middle.
struct Sums {
    int solved = 0;
    double seconds = 0;
    int helps = 0;
    int penalty = 0;
    bool halfTaken = false;
    int halfTaskNo = 0;
    int halfSolved = 0;
    double halfSeconds = 0;
    int halfPenalty = 0;
    /// The maze at the end.
    int columns = 0;
    int rows = 0;
    std::optional<int> level;
};

inline constexpr formats::DefinedValue endColumns = formats::value10;
inline constexpr formats::DefinedValue endRows = formats::value11;
inline constexpr formats::DefinedValue helpCost = formats::value12;
inline constexpr formats::DefinedValue helpSeconds = formats::value15;

using formats::Feedback;
using formats::ResultLine;

inline constexpr runtime::ResultPlan resultPlan{
    .definition = 1,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::HelpText},
    .feedback = {Feedback::SuccessSound, Feedback::FinalResult, Feedback::FinalComparison},
    .feedbackAlways = {Feedback::Praise, Feedback::ErrorText, Feedback::Solution, Feedback::AnswerTime,
                       Feedback::Spare},
    .lines = {ResultLine::Heading, ResultLine::NameOfMeasure, ResultLine::Praise, ResultLine::RightOfTotal,
              ResultLine::MeanTime, ResultLine::HelpCountOtherWording, ResultLine::Score, ResultLine::Comparison},
};

struct ScoreRule {
    double secondsPerPoint = 10;
    int helpPenalty = 0;
    bool helps = false;
    double helpSeconds = 0;
};

/// The score of points: 100 to start, 20 for each maze solved, less a point for each so many seconds and the points
/// of the helps; each half starts with 50. A run without a first half has only the running score.
void storeLegend(runtime::Legend& legend, const Sums& sums, int taskCount, const ScoreRule& rule);

/// The running score after the tasks so far.
int runningScore(const Sums& sums, double secondsPerPoint);

}  // namespace maze
