#pragma once

#include "exercises/6reason/parameters.h"
#include "runtime/result_plan.h"
#include "runtime/tally.h"

namespace reason {

/// The chance of guessing right.
inline constexpr formats::DefinedValue guessChance = formats::value28;
/// Sayings: the mean seconds for which the demonstration showed each saying.
inline constexpr formats::DefinedValue demoSecondsPerSaying = formats::value28;

/// Concepts and logic: 100 points, 20 more for each right answer and one less for each whole stretch of the
/// alternative's seconds. Each half starts with 50 and pays for its own stretches; the run's score is their sum.
inline constexpr runtime::ResultPlan pointsPlan{
    .definition = 1,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::AnswerTime,
                 formats::Feedback::Score, formats::Feedback::FinalResult},
    .input = runtime::Input::MouseOrKeys,
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime, formats::ResultLine::Score},
    .seconds = runtime::StoredSeconds::Single,
    .points = runtime::PointsRule{.perRight = 20, .wholeTimePoints = true, .halves = runtime::PointsRule::Halves::Sum},
};

/// The same for logic answers chosen from a list. The lists enter the record once the task file is read, and the
/// state word's bit of answers by mouse or keys with the list's form.
inline constexpr runtime::ResultPlan logicListPlan = [] {
    runtime::ResultPlan plan = pointsPlan;
    plan.noted = {.lists = runtime::RecordStep::Loaded, .states = runtime::RecordStep::TaskForm};
    return plan;
}();

/// The same for typed logic answers, which the state word does not call answers by mouse or keys.
inline constexpr runtime::ResultPlan typedPointsPlan = [] {
    runtime::ResultPlan plan = logicListPlan;
    plan.input = runtime::Input::Unstated;
    return plan;
}();

/// Sayings: the per cent of right answers, of the run and of each half.
inline constexpr runtime::ResultPlan sayingPlan{
    .definition = runtime::percentRightDefinition,
    .lists = {formats::ListFlag::Values},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::FinalResult},
    .input = runtime::Input::MouseOrKeys,
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightCount, formats::ResultLine::Score},
    .meanPoints = true,
};

inline constexpr double pointsPerRightSaying = 100;

const runtime::ResultPlan& planOf(const Parameters& parameters);
runtime::RunFacts runFacts(const Parameters& parameters);

/// What a phase came to: the tally, and for sayings the demonstration's seconds per saying.
struct Outcome {
    runtime::Tally tally{0};
    double demoSeconds = 0;
};

runtime::Ending ending(const Parameters& parameters, const Outcome& outcome);

}  // namespace reason
