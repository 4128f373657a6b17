#include "exercises/6chain/score.h"

#include "runtime/run/result_plan.h"

namespace chain {

runtime::RunFacts runFacts(const Parameters& parameters, bool adaptive, bool mouse) {
    using formats::Feedback;
    const Acknowledgement& given = parameters.acknowledgement;
    // The value notes them as 1, 2, 4 and 8, whatever the settings' bits of those places mean.
    base::Flags<Feedback> noted;
    noted.set(Feedback::SuccessSound, given.rightSound);
    noted.set(Feedback::WarningSound, given.wrongSound);
    noted.set(Feedback::Praise, given.rightColour);
    noted.set(Feedback::ErrorText, given.wrongColour);
    runtime::RunFacts facts{
        .modeWord = parameters.modeWord, .feedbackAlways = noted, .variantLetter = "V", .adaptive = adaptive};
    if (mouse) facts.offered.set(formats::RunState::MouseOrKeys);
    return facts;
}

void storeLegend(runtime::Legend& legend, const Parameters& parameters, const RunCount& count) {
    legend.setScore(count.score());
    legend.setHalfScores(count.firstHalfScore(), count.secondHalfScore());
    legend.setCounts(count.hits(), count.errors());
    legend.setFirstHalfWrong(count.halfErrors());
    legend.set(itemCount, parameters.itemMax);
    const Rhythm rhythm = count.rhythm();
    // Values 13 and 14 hold the chance of the rule and the show time at the end.
    legend.setHalfTimes(parameters.probability, rhythm.show);
    legend.set(inputSeconds, rhythm.input);
    legend.setLevel(count.level());
}

}  // namespace chain
