#include "exercises/6seek/score.h"

#include <algorithm>

#include "base/code_page.h"
#include "runtime/run/result_plan.h"

namespace seek {
namespace {

/// Each half starts with 50 points and gains 20 for each right answer; each whole number of the alternative's seconds
/// per point costs one.
constexpr runtime::PointsRule searchPoints{
    .start = 100, .perRight = 20, .wholeTimePoints = true, .halves = runtime::PointsRule::Halves::Sum};

/// Each task form sets the list flags and its bits of the state words as it loads.
constexpr runtime::RecordSteps notedByTaskForm{.lists = runtime::RecordStep::TaskForm,
                                               .states = runtime::RecordStep::TaskForm};

}  // namespace

constexpr runtime::ResultPlan symbolPlan{
    .definition = 1,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::AnswerTime,
                 formats::Feedback::FinalResult},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .points = searchPoints,
    // A run too short for a first half still has a second one, worth its own points and the first half's base.
    .shortRunIsSecondHalf = true,
    .noted = notedByTaskForm,
};

constexpr runtime::ResultPlan picturePlan{
    .definition = 1,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::AnswerTime,
                 formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .lines = symbolPlan.lines,
    .seconds = runtime::StoredSeconds::Single,
    .points = searchPoints,
    // A run too short for a first half still has a second one, worth its own points and the first half's base.
    .shortRunIsSecondHalf = true,
    .noted = notedByTaskForm,
};

/// Targets in a stream of items: the score is the mean time per target with the penalty for each error.
constexpr runtime::ResultPlan keyReactionPlan{
    .definition = 12,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::FinalResult},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::MeanTime, formats::ResultLine::WrongCounts, formats::ResultLine::Score},
    .seconds = runtime::StoredSeconds::Single,
    .noted = notedByTaskForm,
};

/// Keys for texts: the score is the mean time per task with the penalty for each wrong key.
constexpr runtime::ResultPlan keyTaskPlan{
    .definition = 13,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Solution,
                 formats::Feedback::Spare, formats::Feedback::FinalResult},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::MeanTime, formats::ResultLine::WrongCounts, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .noted = notedByTaskForm,
};

/// Cells clicked in time: the score is the mean time per task with the penalty for each wrong answer.
constexpr runtime::ResultPlan mouseGridPlan{
    .definition = 12,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .lines = keyTaskPlan.lines,
    .seconds = runtime::StoredSeconds::Single,
    .noted = notedByTaskForm,
};

/// The shrinking letter notes no feedback options.
constexpr runtime::ResultPlan shrinkPlan{
    .definition = 13,
    .lists = keyTaskPlan.lists,
    .lines = keyTaskPlan.lines,
    .seconds = runtime::StoredSeconds::Single,
    .noted = notedByTaskForm,
};

/// Symbols counted or shares guessed: the score is the mean deviation from the right value.
constexpr runtime::ResultPlan countPlan{
    .definition = 21,
    .lists = {formats::ListFlag::Values},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::Score, formats::Feedback::FinalResult,
                 formats::Feedback::FinalComparison},
    .feedbackAlways = {formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Solution,
                       formats::Feedback::Spare},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::Score, formats::ResultLine::Comparison},
    // The count task reads its option word itself, as its form loads.
    .noted = {.lists = runtime::RecordStep::TaskForm,
              .modeWord = runtime::RecordStep::TaskForm,
              .states = runtime::RecordStep::TaskForm},
};

void storeCountLegend(runtime::Legend& legend, const CountParameters& parameters,
                      const std::vector<double>& deviations) {
    legend.set(largestField, parameters.rows * parameters.columns);
    legend.set(smallestField,
               (parameters.rows - parameters.rowSpread) * (parameters.columns - parameters.columnSpread));
    legend.setHalfTimes(parameters.showSeconds, formats::notMeasuredReal);
    const int tasks = static_cast<int>(deviations.size());
    if (tasks == 0) return;
    const auto capped = [](double value) { return std::min(value, runtime::longestStoredTime); };
    const int firstHalf = tasks / 2;
    double first = 0, second = 0;
    for (int task = 0; task < tasks; ++task) (task < firstHalf ? first : second) += deviations[task];
    legend.setScore(capped((first + second) / tasks));
    legend.setHalfScores(firstHalf > 0 ? capped(first / firstHalf) : formats::notMeasured,
                         capped(second / (tasks - firstHalf)));
}

void storeSymbolLegend(runtime::Legend& legend, const SymbolParameters& parameters, char lastTarget,
                       base::CodePage page) {
    const int rows = parameters.fieldRows();
    legend.set(symbolPlaces, rows * parameters.columns);
    legend.set(letterPlaces, parameters.has(SymbolOption::LetterLines) ? parameters.letterLineWidth / 8 * rows
                                                                       : rows * parameters.columns);
    // Values 13 and 14 hold no half times here: 14 is the pause after an answer.
    legend.setHalfTimes(formats::notMeasuredReal, parameters.pause);
    if (lastTarget != 0) legend.setScoreLabel(base::decode(std::string(1, lastTarget), page));
}

}  // namespace seek
