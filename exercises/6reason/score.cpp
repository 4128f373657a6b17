#include "exercises/6reason/score.h"

#include <algorithm>

#include "runtime/run/result_plan.h"

namespace reason {
namespace {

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
    // A run of one task has no first half: its task is the second half's, and the run's score the running one.
    .shortRunIsSecondHalf = true,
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
    // A run of one task has no first half: its task is the second half's.
    .shortRunIsSecondHalf = true,
};

}  // namespace

const runtime::ResultPlan& planOf(const Parameters& parameters) {
    if (parameters.exercise == Exercise::Sayings) return sayingPlan;
    if (parameters.exercise == Exercise::Logic) {
        return parameters.has(Option::TypedAnswer) ? typedPointsPlan : logicListPlan;
    }
    return pointsPlan;
}

runtime::RunFacts runFacts(const Parameters& parameters) {
    return {.modeWord = parameters.options.word(), .secondsPerPoint = parameters.scoreDivisor};
}

runtime::Ending ending(const Parameters& parameters, const Outcome& outcome) {
    return {.tally = &outcome.tally, .legend = [&parameters, &outcome](runtime::Legend& legend) {
                if (parameters.exercise == Exercise::Sayings) {
                    legend.setTimePerRight(formats::notMeasured);
                    legend.setHalfTimes(1.0 / sayingChoiceCount, formats::notMeasuredReal);
                    legend.set(demoSecondsPerSaying, outcome.demoSeconds);
                    return;
                }
                if (!(parameters.exercise == Exercise::Logic && parameters.has(Option::TypedAnswer))) {
                    legend.set(guessChance, 1.0 / parameters.choiceCount);
                }
                // The second half's mean time is over the tasks that it holds: of 3 tasks, the last 2.
                if (const auto halves = outcome.tally.halves()) {
                    const runtime::Totals& all = outcome.tally.all();
                    legend.setHalfTimes(legend.stored().firstHalfTime,
                                        std::min((all.seconds - halves->first.seconds) / halves->second.tasks,
                                                 runtime::longestStoredTime));
                }
            }};
}

}  // namespace reason
