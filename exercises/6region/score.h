#pragma once

#include "runtime/run/tally.h"

namespace runtime {
class Legend;
}

namespace region {

/// What the tally does not hold: the helps, and no count of right and wrong answers, as the gaps are neither.
void storeLegend(runtime::Legend& legend, const runtime::Tally& tally, bool helps);

}  // namespace region
