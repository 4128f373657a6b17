#pragma once

#include "exercises/6grid/rules.h"
#include "runtime/result_plan.h"

/// The result of a block of grids: seconds per cell to mark, with a penalty for each error.
namespace grid {

inline constexpr formats::DefinedValue cellsShown = formats::value10;
inline constexpr formats::DefinedValue cellsToMark = formats::value11;
inline constexpr formats::DefinedValue firstHalfCellsToMark = formats::value12;
inline constexpr formats::DefinedValue firstHalfRightMarks = formats::value27;

inline constexpr runtime::ResultPlan resultPlan{
    .definition = 16,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::SuccessSound},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime,
              formats::ResultLine::Score},
    .seconds = runtime::StoredSeconds::Single,
};

}  // namespace grid
