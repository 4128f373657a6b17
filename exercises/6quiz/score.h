#pragma once

#include "runtime/run/result_plan.h"

namespace quiz {

/// The entries of a choice list, in list mode.
inline constexpr formats::DefinedValue listEntries = formats::value12;
/// The seconds the study list was shown: 0 before it, then its seconds.
inline constexpr formats::DefinedValue studySeconds = formats::value15;
/// The study time of the alternative once the list was shown, -1 when it has none.
inline constexpr formats::DefinedValue studyLimit = formats::value28;

/// The per cent of right answers, of the run and of each half.
inline constexpr runtime::ResultPlan percentPlan{
    .definition = 5,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items,
              formats::ListFlag::HelpText},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::Score,
                 formats::Feedback::FinalResult},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::Score},
    .seconds = runtime::StoredSeconds::Single,
    // A run of one task is all second half: its mean time is value 14.
    .shortRunIsSecondHalf = true,
    // The per cents of the run and of its halves are singles.
    .singleValues = 0b111,
};

/// Each whole stretch of this many seconds costs a point.
inline constexpr int secondsPerPoint = 30;

/// 100 points, 20 for each right answer, one less for each 30 seconds and the help's points (the alternative's); each
/// half from 50, and the run's score is their sum. A run of one task keeps the score of the whole run.
inline constexpr runtime::ResultPlan pointsPlan = [] {
    runtime::ResultPlan plan = percentPlan;
    plan.definition = 1;
    plan.singleValues = 0;
    plan.points =
        runtime::PointsRule{.perRight = 20, .wholeTimePoints = true, .halves = runtime::PointsRule::Halves::Sum};
    plan.feedback.set(formats::Feedback::AnswerTime);
    plan.lines = {formats::ResultLine::Heading,  formats::ResultLine::NameOfMeasure,
                  formats::ResultLine::Praise,   formats::ResultLine::RightOfTotal,
                  formats::ResultLine::MeanTime, formats::ResultLine::HelpCountOtherWording,
                  formats::ResultLine::Score};
    return plan;
}();

/// The mean deviation of typed numbers from the right ones, of the run and of each half.
inline constexpr runtime::ResultPlan deviationPlan = [] {
    runtime::ResultPlan plan = percentPlan;
    plan.definition = 21;
    plan.singleValues = 0;
    plan.feedback.clear(formats::Feedback::WarningSound);
    plan.lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
                  formats::ResultLine::Score, formats::ResultLine::Comparison};
    return plan;
}();

}  // namespace quiz
