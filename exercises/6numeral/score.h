#pragma once

#include <optional>

#include "exercises/6numeral/parameters.h"
#include "runtime/result_plan.h"
#include "runtime/tally.h"

namespace numeral {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue secondFlagWord = formats::value10;
inline constexpr formats::DefinedValue firstHalfHelps = formats::value12;
inline constexpr formats::DefinedValue secondHalfHelps = formats::value27;
/// The mean answer times of the halves, each over half the task count, also for an odd count.
inline constexpr formats::DefinedValue firstHalfMeanTime = formats::value15;
inline constexpr formats::DefinedValue secondHalfMeanTime = formats::value28;

/// 100 points, 20 more for each right answer, a point less for each whole stretch of the alternative's seconds, and
/// the help's points (the tally's points are the negative help points). Each half starts with 50 and pays for its own
/// stretches; the run's score is their sum.
inline constexpr runtime::ResultPlan resultPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::HelpText},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::AnswerTime,
                 formats::Feedback::Score},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime,
              formats::ResultLine::HelpCountOtherWording, formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .points =
        runtime::PointsRule{
            .perRight = 20, .perPoint = 1, .wholeTimePoints = true, .halves = runtime::PointsRule::Halves::Sum},
    // A single task is all second half: it starts from its 50 points.
    .shortRunIsSecondHalf = true,
    .noted = {.lists = runtime::RecordStep::Loaded, .states = runtime::RecordStep::Loaded},
};

runtime::RunFacts runFacts(const Parameters& parameters);

/// The values of the legend. Values 13 and 14 hold the alternative's range, in ten thousands.
void storeLegend(runtime::Legend& legend, const Parameters& parameters, const runtime::Tally& tally, int taskCount,
                 std::optional<int> level);

}  // namespace numeral
