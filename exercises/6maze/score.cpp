#include "exercises/6maze/score.h"

#include "exercises/6maze/forms.h"
#include "runtime/run/ending.h"
#include "runtime/run/tally.h"

namespace maze {

void storeLegend(runtime::Legend& legend, const runtime::Tally& tally, const Parameters& parameters,
                 const MazeSize& size) {
    const int helps = tally.all().helps;
    if (parameters.helps) legend.setHelpCount(helps);
    legend.set(endColumns, size.columns);
    legend.set(endRows, size.rows);
    legend.set(helpCost, parameters.helpPenalty);
    legend.set(helpSeconds, parameters.helpSeconds);
    if (parameters.levels) legend.setLevel(size.level);
    if (helps > 0) legend.use(formats::RunState::Help);
}

}  // namespace maze
