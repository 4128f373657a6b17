#pragma once

#include "exercises/6seek/count.h"
#include "exercises/6seek/parameters.h"
#include "runtime/result_plan.h"
#include "runtime/tally.h"

namespace seek {

/// What the values without a usual meaning hold in the search tasks' results.
inline constexpr formats::DefinedValue symbolPlaces = formats::value10;
inline constexpr formats::DefinedValue letterPlaces = formats::value11;

/// Each half starts with 50 points and gains 20 for each right answer; each whole number of the alternative's seconds
/// per point costs one.
inline constexpr runtime::PointsRule searchPoints{
    .start = 100, .perRight = 20, .wholeTimePoints = true, .halves = runtime::PointsRule::Halves::Sum};

/// Each task form sets the list flags and its bits of the state words as it loads.
inline constexpr runtime::RecordSteps notedByTaskForm{.lists = runtime::RecordStep::TaskForm,
                                                      .states = runtime::RecordStep::TaskForm};

inline constexpr runtime::ResultPlan symbolPlan{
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

inline constexpr runtime::ResultPlan picturePlan{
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
inline constexpr formats::DefinedValue pictureSpan = formats::value11;
inline constexpr formats::DefinedValue smallestScale = formats::value15;
inline constexpr formats::DefinedValue largestScale = formats::value28;

/// Targets in a stream of items: the score is the mean time per target with the penalty for each error.
inline constexpr runtime::ResultPlan keyReactionPlan{
    .definition = 12,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::FinalResult},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::MeanTime, formats::ResultLine::WrongCounts, formats::ResultLine::Score},
    .seconds = runtime::StoredSeconds::Single,
    .noted = notedByTaskForm,
};

/// Keys for texts: the score is the mean time per task with the penalty for each wrong key.
inline constexpr runtime::ResultPlan keyTaskPlan{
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
inline constexpr runtime::ResultPlan mouseGridPlan{
    .definition = 12,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .lines = keyTaskPlan.lines,
    .seconds = runtime::StoredSeconds::Single,
    .noted = notedByTaskForm,
};
inline constexpr formats::DefinedValue gridCells = formats::value10;
inline constexpr formats::DefinedValue timeLimit = formats::value15;
inline constexpr formats::DefinedValue feedbackSeconds = formats::value28;

/// The shrinking letter notes no feedback options.
inline constexpr runtime::ResultPlan shrinkPlan{
    .definition = 13,
    .lists = keyTaskPlan.lists,
    .lines = keyTaskPlan.lines,
    .seconds = runtime::StoredSeconds::Single,
    .noted = notedByTaskForm,
};

inline constexpr formats::DefinedValue largestField = formats::value10;
inline constexpr formats::DefinedValue smallestField = formats::value11;

/// Symbols counted or shares guessed: the score is the mean deviation from the right value.
inline constexpr runtime::ResultPlan countPlan{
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

/// The mean deviations of the run and of its halves; the second half is divided by the tasks past the middle, which
/// for an odd count ends in a half.
void storeCountLegend(runtime::Legend& legend, const CountParameters& parameters,
                      const std::vector<double>& deviations);

void storeSymbolLegend(runtime::Legend& legend, const SymbolParameters& parameters, char lastTarget,
                       base::CodePage page);

}  // namespace seek
