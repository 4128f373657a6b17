#pragma once

#include <string>

namespace runtime {
class Legend;
class Tally;
struct ResultPlan;
}  // namespace runtime

namespace hue {

/// What a run of selection blocks keeps and shows: the values and times of its tasks, its points by the seconds per
/// point, and for the last block the feedback window's lines.
extern const runtime::ResultPlan selectionPlan;

/// The half times of a block, each the mean over the tasks of its half; a block too short for a first half, whose
/// score is the first half's base and the second half's points; and the unit of the score, which the main program
/// shows after it.
void storeBlockLegend(runtime::Legend& legend, const runtime::Tally& tally, double secondsPerPoint, int taskCount,
                      const std::string& scoreUnit);

}  // namespace hue
