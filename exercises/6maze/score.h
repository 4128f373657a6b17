#pragma once

#include "exercises/6maze/parameters.h"
#include "runtime/result_plan.h"
#include "runtime/tally.h"

namespace maze {

struct MazeSize;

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
    // 100 to start, 20 for each maze solved, less a whole point for each so many seconds and the alternative's
    // points for each help; each half starts with 50, and the run's score is the sum of the halves'.
    .points =
        runtime::PointsRule{
            .start = 100, .perRight = 20, .wholeTimePoints = true, .halves = runtime::PointsRule::Halves::Sum},
    .shortRunIsSecondHalf = true,
};

/// What the tally does not hold: the maze at the end, the help's cost and display time, the helps and the level.
void storeLegend(runtime::Legend& legend, const runtime::Tally& tally, const Parameters& parameters,
                 const MazeSize& size);

}  // namespace maze
