#pragma once

#include "base/flags.h"
#include "exercises/6grid/rules.h"
#include "formats/result_records.h"
#include "formats/vvor_flags.h"

namespace runtime {
struct Session;
struct ResultPlan;
class Legend;
class Tally;
}  // namespace runtime

/// The result of a block of grids: seconds per cell to mark, with a penalty for each error.
namespace grid {

inline constexpr formats::DefinedValue cellsShown = formats::value10;
inline constexpr formats::DefinedValue cellsToMark = formats::value11;
inline constexpr formats::DefinedValue firstHalfCellsToMark = formats::value12;
inline constexpr formats::DefinedValue firstHalfRightMarks = formats::value27;

/// The feedback that shows each grid's verdict: frames around the cells and the three counts.
inline constexpr base::Flags<formats::Feedback> onScreenResult = {
    formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::Spare};

bool showsResult(const runtime::Session& session);

/// A run of several blocks notes only the success sound of the settings, and its results show only their heading.
runtime::ResultPlan resultPlan(const runtime::Session& session, const Parameters& parameters);

/// The values of a block's result that are not the tally's own: its score and mean time are per cell to mark, and
/// the halves keep their seconds, not their means.
void storeBlock(runtime::Legend& legend, const Parameters& parameters, const runtime::Tally& tally);

}  // namespace grid
