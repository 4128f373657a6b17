#pragma once

#include "runtime/run/result_plan.h"

/// The result of a run of falling stars: the per cent of stars caught.
namespace starfall {

inline constexpr runtime::ResultPlan resultPlan{
    .definition = 6,
    .lists = {formats::ListFlag::Values},
    .feedback = {formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .feedbackAlways = {formats::Feedback::SuccessSound, formats::Feedback::Score},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::Score, formats::ResultLine::Comparison, formats::ResultLine::FeedbackFile},
};

}  // namespace starfall
