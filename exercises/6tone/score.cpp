#include "exercises/6tone/score.h"

#include "runtime/run/ending.h"

namespace tone {

void storeLegend(runtime::Legend& legend, const RunOutline& run, const runtime::Tally& tally) {
    // A run of one task has no first half, and its second half is the whole run.
    if (!tally.halves()) legend.setHalfScores(formats::notMeasured, tally.all().points / tally.all().tasks);
    // The mean error is the measure: the time per right answer is not.
    legend.setTimePerRight(formats::notMeasured);
    legend.setHelpCount(run.replay ? tally.all().helps : formats::notMeasured);
    legend.set(demoSeconds, static_cast<double>(static_cast<float>(run.demoSeconds)));
    legend.set(chanceOfGuessing, static_cast<double>(1.0F / static_cast<float>(run.linesRead)));
}

}  // namespace tone
