#include "exercises/6region/score.h"

#include "runtime/run/ending.h"

namespace region {

void storeLegend(runtime::Legend& legend, const runtime::Tally& tally, bool helps) {
    const runtime::Totals& all = tally.all();
    legend.setCounts(formats::notMeasured, formats::notMeasured);
    legend.setFirstHalfWrong(formats::notMeasured);
    if (helps) legend.setHelpCount(all.helps);
    if (all.helps > 0) legend.use(formats::RunState::Help);
}

}  // namespace region
