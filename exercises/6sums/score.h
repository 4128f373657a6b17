#pragma once

#include <optional>

#include "exercises/6sums/lesson.h"
#include "runtime/result_plan.h"
#include "runtime/tally.h"

namespace sums {

/// What the values without a usual meaning hold in this program's results.
inline constexpr formats::DefinedValue secondOptionWord = formats::value10;
inline constexpr formats::DefinedValue explanationsAsked = formats::value11;
/// The tasks solved at the second try.
inline constexpr formats::DefinedValue firstHalfSecondTries = formats::value12;
inline constexpr formats::DefinedValue secondHalfSecondTries = formats::value27;

/// 100 points, 20 more for each right answer and 10 less for each one at the second try, and a point less for each
/// whole stretch of the alternative's seconds. Each half pays for its own whole stretches, so the total may be a point
/// above the running score. The score is made from the times as the result stores them.
inline constexpr runtime::ResultPlan resultPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::AnswerTime,
                 formats::Feedback::Score, formats::Feedback::FinalComparison},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .points =
        runtime::PointsRule{
            .perRight = 20, .perHelp = 10, .wholeTimePoints = true, .halves = runtime::PointsRule::Halves::Sum},
};

/// Tasks whose first answer was wrong and was followed by a second try.
inline constexpr runtime::Counter secondTries{"second tries"};

/// What one phase of a run came to. The tally's helps are the tasks that were solved at the second try, and it counts
/// the second tries. The explanations are asked for once a task is booked.
struct Outcome {
    runtime::Tally tally;
    int explanationsWanted = 0;
    /// Of an adaptive run, after its last task.
    std::optional<int> level = {};
};

/// What the alternative adds to the plan.
runtime::RunFacts runFacts(const Lesson& lesson);

/// The end of the counted phase: its events, and the values of the legend.
runtime::Ending ending(runtime::Session& session, const Lesson& lesson, const Outcome& outcome);

}  // namespace sums
