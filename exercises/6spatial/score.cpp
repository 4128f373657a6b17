#include "exercises/6spatial/score.h"

#include <algorithm>
#include <cstdlib>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace spatial {
namespace {

/// The counts of the two halves; a run of one task has no first half, and its task is the second.
struct Halves {
    runtime::Counts first;
    runtime::Counts second;

    explicit Halves(const runtime::Tally& tally) : second(tally.all().counts) {
        if (const auto halves = tally.halves()) {
            first = halves->first.counts;
            second = halves->second.counts;
        }
    }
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
    const auto count = [](const runtime::Counts& counts, runtime::Counter counter) {
        return static_cast<int>(counts[counter]);
    };
    legend.set(firstHalfHalfRight, count(halves.first, halfRightAnswers));
    legend.set(secondHalfHalfRight, count(halves.second, halfRightAnswers));
    if (parameters.has(Option::QuarterTurns)) {
        legend.set(firstHalfExtraTurns, count(halves.first, extraTurnsTaken));
        legend.set(secondHalfExtraTurns, count(halves.second, extraTurnsTaken));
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

runtime::Ending ending(const Parameters& parameters, const runtime::Tally& tally) {
    runtime::Ending ending{.tally = &tally, .legend = [&](runtime::Legend& legend) {
                               storeTally(legend, parameters, tally);
                               if (parameters.has(Option::Memorise)) {
                                   legend.set(meanMemoriseSeconds,
                                              tally.all().counts[secondsMemorised] / tally.all().tasks);
                                   legend.set(retentionSeconds, std::max(parameters.retentionSeconds, 0.0));
                               }
                               if (parameters.scoresPoints()) storeHalfRight(legend, parameters, Halves(tally));
                           }};
    if (parameters.scoresPoints()) {
        const int halfRight = static_cast<int>(tally.all().counts[halfRightAnswers]);
        const Halves halves(tally);
        ending.feedbackLines = {runtime::fillIn(parameters.texts[Text::HalfRightCounts], base::str(halfRight),
                                                base::str(static_cast<int>(halves.first[halfRightAnswers])))};
    }
    return ending;
}

}  // namespace spatial
