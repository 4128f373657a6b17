#include "exercises/6numeral/score.h"

#include "runtime/run/result_plan.h"
#include "runtime/run/session.h"
#include "runtime/run/tally.h"

namespace numeral {

runtime::RunFacts runFacts(const Parameters& parameters) {
    runtime::RunFacts facts{.modeWord = parameters.modes.word(),
                            .adaptive = parameters.adaptive,
                            .helpText = true,
                            .secondsPerPoint = parameters.timeDivisor};
    facts.offered.set(formats::RunState::Help, parameters.helpAllowed);
    facts.offered.set(formats::RunState::MouseOrKeys, parameters.mouseAnswers);
    return facts;
}

void storeLegend(runtime::Legend& legend, const Parameters& parameters, const runtime::Tally& tally,
                 std::optional<int> level) {
    legend.set(secondFlagWord, parameters.modes2.word());
    legend.setHalfTimes(parameters.numberMin / 10000.0, parameters.numberMax / 10000.0);
    if (parameters.helpAllowed) legend.setHelpCount(tally.all().helps);
    if (level) legend.setLevel(*level);
    const auto halves = tally.halves();
    if (!halves) {
        // A single task is all second half; the first half stays unmeasured but for its help count and mean time,
        // which come to 0.
        const runtime::Totals& all = tally.all();
        if (all.tasks == 0) return;
        legend.set(firstHalfHelps, 0);
        legend.set(firstHalfMeanTime, 0.0);
        legend.set(secondHalfHelps, parameters.helpAllowed ? all.helps : 0);
        legend.set(secondHalfMeanTime, all.seconds / all.tasks);
        return;
    }
    legend.set(firstHalfHelps, parameters.helpAllowed ? halves->first.helps : 0);
    legend.set(secondHalfHelps, parameters.helpAllowed ? halves->second.helps : 0);
    legend.set(firstHalfMeanTime, halves->first.seconds / halves->first.tasks);
    legend.set(secondHalfMeanTime, halves->second.seconds / halves->second.tasks);
}

}  // namespace numeral
