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

using formats::GeneralResultRecord;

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

void storeTally(GeneralResultRecord& general, const Parameters& parameters, const runtime::Tally& tally) {
    tally.store(general);
    tally.storeMeanPoints(general);
    if (!tally.halves()) {
        // A single task counts as the second half.
        general.secondHalfScore = general.score;
        general.secondHalfTime = tally.all().seconds;
        general.firstHalfWrongCount = 0;
    }
    if (!parameters.scoresPoints()) {
        general.rightCount = general.wrongCount = general.firstHalfWrongCount = formats::notMeasured;
    }
}

void storeHalfRight(runtime::Session& session, const Parameters& parameters, std::span<const Outcome> outcomes) {
    const int halfTask = runtime::halfTask(static_cast<int>(outcomes.size()));
    const Extras first(outcomes.first(halfTask));
    const Extras second(outcomes.subspan(halfTask));

    GeneralResultRecord& general = session.results.general;
    general[firstHalfHalfRight] = first.halfRight;
    general[secondHalfHalfRight] = second.halfRight;
    if (parameters.has(Option::QuarterTurns)) {
        general[firstHalfExtraTurns] = first.extraTurns;
        general[secondHalfExtraTurns] = second.extraTurns;
    }
    const std::string line = runtime::fillIn(parameters.texts[Text::HalfRightCounts],
                                             base::str(first.halfRight + second.halfRight), base::str(first.halfRight));
    runtime::writeFeedbackFile(session, {line});
}

}  // namespace

runtime::Totals taskTotals(const Outcome& outcome, const Parameters& parameters) {
    auto totals = runtime::Totals::answer(outcome.verdict == Verdict::Right, outcome.answerSeconds);
    totals.points = parameters.scoresPoints() ? 50 * static_cast<int>(outcome.verdict) : outcome.deviationPercent;
    return totals;
}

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

void describeRun(runtime::Session& session, const Parameters& parameters) {
    using enum formats::Feedback;
    using formats::ListFlag;
    constexpr int meanDeviationInPercent = 30;
    constexpr base::Flags feedbackNoted{Praise, ErrorText, Solution, AnswerTime, Spare, FinalResult, FinalComparison};

    GeneralResultRecord& general = session.results.general;
    general.definitionRecord = parameters.scoresPoints() ? runtime::percentRightDefinition : meanDeviationInPercent;
    general.modeWord = parameters.options.word();
    runtime::noteFeedback(session, feedbackNoted);
    general.listFlags = {ListFlag::Values, ListFlag::Times, ListFlag::Items};
    general.stateWord1.set(formats::RunState::MouseOrKeys);
}

void writeResult(runtime::Session& session, const Parameters& parameters, const Played& played) {
    using enum formats::ResultLine;
    const Outcomes& outcomes = played.outcomes;
    GeneralResultRecord& general = session.results.general;
    storeTally(general, parameters, played.tally);
    if (parameters.has(Option::Memorise)) {
        general[meanMemoriseSeconds] = Extras(outcomes).memoriseSeconds / outcomes.size();
        general[retentionSeconds] = std::max(parameters.retentionSeconds, 0.0);
    }
    general.resultState = {Heading, NameOfMeasure, Praise, MeanTime, Score, Comparison};
    if (parameters.scoresPoints()) {
        storeHalfRight(session, parameters, outcomes);
        general.resultState.set(RightOfTotal);
        general.resultState.set(FeedbackFile);
    }
    runtime::writeRdatOk(session);
}

}  // namespace spatial
