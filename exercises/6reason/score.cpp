#include "exercises/6reason/score.h"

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
                } else if (!(parameters.exercise == Exercise::Logic && parameters.has(Option::TypedAnswer))) {
                    legend.set(guessChance, 1.0 / parameters.choiceCount);
                }
            }};
}

}  // namespace reason
