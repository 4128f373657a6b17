#pragma once

#include "exercises/6alike/forms.h"
#include "exercises/6alike/parameters.h"
#include "runtime/result_plan.h"

namespace alike {

/// The score is the mean time per task with the seconds for each error added: lower is better.
inline constexpr runtime::ResultPlan resultPlan{
    .definition = 13,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Solution,
                 formats::Feedback::AnswerTime, formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime, formats::ResultLine::WrongCounts,
              formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .noted = {.lists = runtime::RecordStep::Loaded, .modeWord = runtime::RecordStep::Loaded},
};

/// The text comparison's per cent right of the kinds 1 to 3, and their mean times.
inline constexpr formats::DefinedValue kind1Right = formats::value10;
inline constexpr formats::DefinedValue kind2Right = formats::value11;
inline constexpr formats::DefinedValue kind3Right = formats::value12;
inline constexpr formats::DefinedValue kind3Seconds = formats::value15;

/// The score and its halves from the tally; a half without tasks is not measured.
void storeLegend(runtime::Legend& legend, const Parameters& parameters, const Outcome& outcome, bool adaptive);

}  // namespace alike
