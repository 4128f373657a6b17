#pragma once

#include "exercises/6clock/forms.h"
#include "exercises/6clock/parameters.h"
#include "runtime/result_plan.h"

namespace clocks {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue startLevelValue = formats::value10;
inline constexpr formats::DefinedValue maxLevelValue = formats::value11;
inline constexpr formats::DefinedValue largestDeviation = formats::value15;

/// The score is the mean deviation in minutes, as the mean of the two halves' means; the lists hold each task's
/// deviation, time, target and help steps, and where answers are judged whether each counted as right.
inline constexpr runtime::ResultPlan resultPlan{
    .definition = 27,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items,
              formats::ListFlag::HelpText},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::Spare,
                 formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime, formats::ResultLine::HelpCount,
              formats::ResultLine::Score, formats::ResultLine::Comparison},
    // The lists enter the record only once the run is no demonstration, and the variant letter is the series' once
    // its first task form is loaded; before, the record keeps the first.
    // The score is the deviation in minutes; the halves' are their means, and a run of one task is all second half.
    .meanPoints = true,
    .shortRunIsSecondHalf = true,
    .noted = {.lists = runtime::RecordStep::Loaded, .variantLetter = runtime::RecordStep::TaskForm},
};

/// The alternative's facts; state word 1 notes the mouse where one is present.
runtime::RunFacts runFacts(const Parameters& parameters, bool mouse);
void storeLegend(runtime::Legend& legend, const Parameters& parameters, const Outcome& outcome);

}  // namespace clocks
