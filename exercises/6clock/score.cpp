#include "exercises/6clock/score.h"

#include <algorithm>

#include "runtime/run/result_plan.h"

namespace clocks {

runtime::RunFacts runFacts(const Parameters& parameters, bool mouse) {
    runtime::RunFacts facts{.modeWord = parameters.modes.word(), .variantLetter = "V", .helpText = true};
    if (parameters.helpAllowed) facts.offered.set(formats::RunState::Help);
    if (mouse) facts.offered.set(formats::RunState::MouseOrKeys);
    // Judged answers keep a digit a task in the level text, and are noted as the adaptive runs are.
    facts.adaptive = parameters.judged;
    return facts;
}

void storeLegend(runtime::Legend& legend, const Parameters& parameters, const Outcome& outcome) {
    const runtime::Tally& tally = outcome.tally;
    const runtime::Totals& all = tally.all();
    // The run's means are those of its halves'.
    if (const auto halves = tally.halves()) {
        const auto mean = [](double sum, int tasks) { return sum / tasks; };
        legend.setScore(
            (mean(halves->first.points, halves->first.tasks) + mean(halves->second.points, halves->second.tasks)) / 2);
        legend.setMeanTime(std::min(
            (mean(halves->first.seconds, halves->first.tasks) + mean(halves->second.seconds, halves->second.tasks)) / 2,
            runtime::longestStoredTime));
    }
    legend.setTimePerRight(formats::notMeasured);
    legend.setHelpCount(parameters.helpAllowed ? all.helps : formats::notMeasured);
    legend.set(startLevelValue, parameters.startLevel);
    legend.set(maxLevelValue, parameters.maxLevel);
    legend.set(largestDeviation,
               static_cast<double>(outcome.maxDeviation >= 0 ? outcome.maxDeviation : formats::notMeasuredReal));
    legend.setLevel(parameters.judged ? outcome.correct : formats::notMeasured);
}

}  // namespace clocks
