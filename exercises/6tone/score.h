#pragma once

#include "exercises/6tone/forms.h"
#include "runtime/result_plan.h"

namespace tone {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue demoSeconds = formats::value15;
inline constexpr formats::DefinedValue chanceOfGuessing = formats::value28;  ///< one over the note lines

/// The score is the mean error in semitones; the lists hold the signed error, the time, the asked row and the replays.
inline constexpr runtime::ResultPlan resultPlan{
    .definition = 24,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items,
              formats::ListFlag::HelpText},
    .feedback = {formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Solution,
                 formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::HelpCount, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .meanPoints = true,
    .shortRunIsSecondHalf = true,
};

struct RunOutline {
    bool replay = false;
    int linesRead = 0;
    double demoSeconds = 0;
};

void storeLegend(runtime::Legend& legend, const RunOutline& run, const runtime::Tally& tally);

}  // namespace tone
