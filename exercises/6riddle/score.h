#pragma once

#include "formats/result_records.h"
#include "runtime/run/result_plan.h"

namespace riddle {

// Word guessing: what values 10 to 12, 15 and 28 hold.
inline constexpr formats::DefinedValue firstHalfLetters = formats::value10;
inline constexpr formats::DefinedValue secondHalfLetters = formats::value11;
inline constexpr formats::DefinedValue letterTimeLimit = formats::value12;
inline constexpr formats::DefinedValue firstHalfLettersPerHit = formats::value15;
inline constexpr formats::DefinedValue secondHalfLettersPerHit = formats::value28;

/// Word guessing: letters typed, penalty letters for slow typing included, per hit.
inline constexpr runtime::ResultPlan wordPlan{
    .definition = 20,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .feedbackAlways = {formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Solution,
                       formats::Feedback::AnswerTime},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    // The task form sets the list flags as it loads: a cancel on the start form has none.
    .noted = {.lists = runtime::RecordStep::TaskForm},
};

/// The questionnaire: the mean deviation of the estimates from the share of yes answers, in per cent.
inline constexpr runtime::ResultPlan opinionPlan{
    .definition = 21,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Solution,
                 formats::Feedback::Score, formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    // The task form sets the list flags as it loads: a cancel on the start form has none.
    .noted = {.lists = runtime::RecordStep::TaskForm},
    // The mean deviation of the run, and the first half's, which is a copy of it, are singles.
    .singleValues = 0b11,
};

}  // namespace riddle
