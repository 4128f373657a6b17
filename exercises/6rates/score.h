#pragma once

#include <optional>

#include "exercises/6rates/parameters.h"
#include "runtime/result_plan.h"
#include "runtime/tally.h"

namespace rates {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue optionBits = formats::value10;
inline constexpr formats::DefinedValue firstHalfHelps = formats::value12;
inline constexpr formats::DefinedValue firstHalfMeanTime = formats::value15;
inline constexpr formats::DefinedValue secondHalfHelps = formats::value27;
inline constexpr formats::DefinedValue secondHalfMeanTime = formats::value28;

/// The record of the definitions table that explains a score of deviations, times and help.
inline constexpr int deviationDefinition = 31;

/// The score is lower the better: the seconds over the alternative's divisor, the per cent of deviation and the helps,
/// over the tasks. The legend works it out.
inline constexpr runtime::ResultPlan resultPlan{
    .definition = deviationDefinition,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::HelpText},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::AnswerTime,
                 formats::Feedback::Score, formats::Feedback::FinalResult},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime,
              formats::ResultLine::HelpCountOtherWording, formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .noted = {.lists = runtime::RecordStep::TaskForm, .states = runtime::RecordStep::TaskForm},
};

/// What a pass came to: its tally, whose points are the tasks' deviations in per cent (each at most 9999) and whose
/// helps are the counted help steps, and the level reached in an adaptive run.
struct PassOutcome {
    runtime::Tally tally{0};
    std::optional<int> level;
};

runtime::RunFacts runFacts(const Parameters& parameters);

/// The score of the pass and of its halves, its helps and the halves' mean times, and the values that hold the
/// alternative's options and range. The halves' means are over half the task count, which need not be whole.
void storeLegend(runtime::Legend& legend, const Parameters& parameters, const PassOutcome& outcome);

}  // namespace rates
