#pragma once

#include "runtime/run/result_plan.h"

namespace solid {

/// What the values without a usual meaning hold in this program's results.
inline constexpr formats::DefinedValue demoSecondsSpent = formats::value15;
inline constexpr formats::DefinedValue demoSecondsExpected = formats::value28;

/// Each fully right task is worth 20 points, from 100; answer time, help and the demonstration's minutes cost points.
inline constexpr runtime::ResultPlan resultPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items,
              formats::ListFlag::HelpText},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::Praise, formats::Feedback::ErrorText,
                 formats::Feedback::Solution, formats::Feedback::AnswerTime, formats::Feedback::Score,
                 formats::Feedback::FinalResult},
    .input = runtime::Input::MouseOrKeys,
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightCount, formats::ResultLine::MeanTime,
              formats::ResultLine::HelpCountOtherWording, formats::ResultLine::Score,
              formats::ResultLine::FeedbackFile},
    .seconds = runtime::StoredSeconds::Single,
    // A run of one task is all second half: its mean time is the second half's.
    .shortRunIsSecondHalf = true,
    // The list flags are preset; the keys-or-mouse bit is set once the solids are read.
    .noted = {.lists = runtime::RecordStep::Start, .states = runtime::RecordStep::Loaded},
};

}  // namespace solid
