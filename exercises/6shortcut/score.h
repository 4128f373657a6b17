#pragma once

#include "runtime/run/tally.h"

namespace runtime {
class Legend;
}

namespace shortcut {

/// Values 1 to 4, 13 and 14: the mean detour in per cent and the mean driving time, of the run and of its halves.
/// A run of an odd number of tasks has no halves, and the run counts no right or wrong answers, so the tally's usual
/// counts and means are not the record's.
void storeLegend(runtime::Legend& legend, const runtime::Tally& tally, int taskCount);

}  // namespace shortcut
