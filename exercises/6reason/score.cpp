#include "exercises/6reason/score.h"

#include <algorithm>

namespace reason {

const runtime::ResultPlan& planOf(const Parameters& parameters) {
    if (parameters.exercise == Exercise::Sayings) return sayingPlan;
    if (parameters.exercise == Exercise::Logic) {
        return parameters.has(Option::TypedAnswer) ? typedPointsPlan : logicListPlan;
    }
    return pointsPlan;
}

runtime::RunFacts runFacts(const Parameters& parameters) {
    return {.modeWord = parameters.options.word(), .secondsPerPoint = parameters.scoreDivisor};
}

runtime::Ending ending(const Parameters& parameters, const Outcome& outcome) {
    return {.tally = &outcome.tally, .legend = [&parameters, &outcome](runtime::Legend& legend) {
                if (parameters.exercise == Exercise::Sayings) {
                    legend.setTimePerRight(formats::notMeasured);
                    legend.setHalfTimes(1.0 / sayingChoiceCount, formats::notMeasuredReal);
                    legend.set(demoSecondsPerSaying, outcome.demoSeconds);
                    return;
                }
                if (!(parameters.exercise == Exercise::Logic && parameters.has(Option::TypedAnswer))) {
                    legend.set(guessChance, 1.0 / parameters.choiceCount);
                }
                // The second half's mean time is over what half the task count leaves, which for an odd count is
                // not a whole number of tasks: of 3 tasks, 1.5.
                if (const auto halves = outcome.tally.halves()) {
                    const runtime::Totals& all = outcome.tally.all();
                    legend.setHalfTimes(legend.stored().firstHalfTime,
                                        std::min((all.seconds - halves->first.seconds) / (all.tasks - all.tasks / 2.0),
                                                 runtime::longestStoredTime));
                }
            }};
}

}  // namespace reason
