#include "exercises/6spatial/score.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "base/number.h"
#include "base/text.h"
#include "runtime/results.h"
#include "runtime/texts.h"

namespace spatial {
namespace {

/// The sums that a tally does not keep.
struct Extras {
    int halfRight = 0;
    int extraTurns = 0;
    double memoriseSeconds = 0;

    explicit Extras(std::span<const Outcome> outcomes) {
        for (const Outcome& outcome : outcomes) {
            halfRight += outcome.verdict == Verdict::HalfRight;
            extraTurns += outcome.extraTurns;
            memoriseSeconds += outcome.memoriseSeconds;
        }
    }
};

struct Halves {
    Extras first;
    Extras second;

    explicit Halves(std::span<const Outcome> outcomes)
        : first(outcomes.first(runtime::halfTask(static_cast<int>(outcomes.size())))),
          second(outcomes.subspan(runtime::halfTask(static_cast<int>(outcomes.size())))) {}
};

void storeTally(runtime::Legend& legend, const Parameters& parameters, const runtime::Tally& tally) {
    if (!tally.halves()) {
        // A single task counts as the second half.
        const formats::GeneralResultRecord& stored = legend.stored();
        legend.setHalfScores(stored.firstHalfScore, stored.score);
        legend.setHalfTimes(stored.firstHalfTime, tally.all().seconds);
        legend.setFirstHalfWrong(0);
    }
    if (!parameters.scoresPoints()) {
        legend.setCounts(formats::notMeasured, formats::notMeasured);
        legend.setFirstHalfWrong(formats::notMeasured);
    }
}

void storeHalfRight(runtime::Legend& legend, const Parameters& parameters, const Halves& halves) {
    legend.set(firstHalfHalfRight, halves.first.halfRight);
    legend.set(secondHalfHalfRight, halves.second.halfRight);
    if (parameters.has(Option::QuarterTurns)) {
        legend.set(firstHalfExtraTurns, halves.first.extraTurns);
        legend.set(secondHalfExtraTurns, halves.second.extraTurns);
    }
    legend.showLine(formats::ResultLine::RightOfTotal);
}

}  // namespace

Outcome judgeQuarterTurns(double deviationPercent, int turns) {
    constexpr int neededTurns = 3;
    Outcome outcome{.extraTurns = std::max(turns - neededTurns, 0)};
    if (deviationPercent == 0) outcome.verdict = outcome.extraTurns == 0 ? Verdict::Right : Verdict::HalfRight;
    return outcome;
}

Outcome judgeChoice(int chosenView, int rightView) {
    const int distance = std::abs(chosenView - rightView);
    return {.verdict = distance == 0 ? Verdict::Right : distance == 1 ? Verdict::HalfRight : Verdict::Wrong};
}

runtime::RunFacts runFacts(const Parameters& parameters) {
    return {.modeWord = parameters.options.word(),
            .definition = parameters.scoresPoints() ? std::optional(runtime::percentRightDefinition) : std::nullopt};
}

runtime::Ending ending(const Parameters& parameters, const Played& played) {
    const Outcomes& outcomes = played.outcomes;
    runtime::Ending ending{.tally = &played.tally, .legend = [&](runtime::Legend& legend) {
                               storeTally(legend, parameters, played.tally);
                               if (parameters.has(Option::Memorise)) {
                                   legend.set(meanMemoriseSeconds,
                                              Extras(outcomes).memoriseSeconds / static_cast<double>(outcomes.size()));
                                   legend.set(retentionSeconds, std::max(parameters.retentionSeconds, 0.0));
                               }
                               if (parameters.scoresPoints()) storeHalfRight(legend, parameters, Halves(outcomes));
                           }};
    if (parameters.scoresPoints()) {
        const Halves halves(outcomes);
        ending.feedbackLines = {runtime::fillIn(parameters.texts[Text::HalfRightCounts],
                                                base::str(halves.first.halfRight + halves.second.halfRight),
                                                base::str(halves.first.halfRight))};
    }
    return ending;
}

}  // namespace spatial
