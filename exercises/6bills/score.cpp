#include "exercises/6bills/score.h"

#include <algorithm>

#include "runtime/run/result_plan.h"

namespace bills {
namespace {

constexpr long largestStored = 999999;

}  // namespace

constexpr runtime::ResultPlan resultPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::FinalResult,
                 formats::Feedback::FinalComparison},
    .offered = {everyRunMark},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .points = runtime::PointsRule{.perRight = 20, .wholeTimePoints = true, .halves = runtime::PointsRule::Halves::Sum},
    .shortRunIsSecondHalf = true,
    // The option word, the list flags and the state bits are set once the money list is read.
    .noted = {.lists = runtime::RecordStep::Loaded,
              .modeWord = runtime::RecordStep::Loaded,
              .states = runtime::RecordStep::Loaded},
};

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
