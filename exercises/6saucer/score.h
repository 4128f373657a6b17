#pragma once

#include "runtime/run/result_plan.h"

/// The result of a run of flying objects: the mean seconds until an object was caught or had flown off.
namespace saucer {

inline constexpr formats::DefinedValue objectSize = formats::value10;
inline constexpr formats::DefinedValue largestStep = formats::value11;
inline constexpr formats::DefinedValue smallestStep = formats::value12;
inline constexpr formats::DefinedValue stepSeconds = formats::value15;

inline constexpr runtime::ResultPlan resultPlan{
    .definition = 11,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    // The run's end can show the mean time, and the means of the halves.
    .feedback = {formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .feedbackAlways = {formats::Feedback::Praise, formats::Feedback::ErrorText},
    .input = runtime::Input::Mouse,
    .used = {formats::RunState::Mouse},
    .lines = {formats::ResultLine::Heading},
};

}  // namespace saucer
