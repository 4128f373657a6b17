#include "exercises/6bills/score.h"

#include <algorithm>

namespace bills {
namespace {

constexpr long largestStored = 999999;

}  // namespace

runtime::RunFacts runFacts(const Parameters& parameters) {
    runtime::RunFacts facts{.modeWord = parameters.options.word(),
                            .variantLetter = parameters.variantLetter,
                            .adaptive = parameters.adaptive,
                            .secondsPerPoint = parameters.secondsPerPoint};
    if (parameters.mousePresent) facts.offered.set(formats::RunState::MouseOrKeys);
    return facts;
}

runtime::Ending ending(const Parameters& parameters, const Notes& notes, const RunSums& sums,
                       const runtime::Tally& tally) {
    return {.tally = &tally, .legend = [&parameters, &notes, &sums, &tally](runtime::Legend& legend) {
                legend.set(mostNotes, notes.maxNotes());
                legend.set(largestTotal, static_cast<int>(std::min(sums.largestSum, largestStored)));
                if (!parameters.choice()) {
                    legend.set(deviationStored,
                               std::min(tally.all().counts[deviation], static_cast<double>(largestStored)));
                }
                if (parameters.adaptive) legend.setLevel(notes.level());
            }};
}

}  // namespace bills
