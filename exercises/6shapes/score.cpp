#include "exercises/6shapes/score.h"

#include "runtime/results.h"

namespace shapes {
namespace {

using formats::RunState;

constexpr double startingScore = 100;
constexpr int pointsPerRightAnswer = 20;

/// In state word 2: the help followed the answer in at least half of the tasks.
constexpr RunState helpMostlyAfterAnswer{11};

void storeHelps(formats::GeneralResultRecord& general, HelpMode mode, const runtime::Totals& totals) {
    if (mode == HelpMode::OnRequest) general.helpCount = totals.helps;
    general[formulasFromStart] = mode == HelpMode::AtStart ? totals.tasks : 0;
    general[formulasAfterAnswer] = mode == HelpMode::AfterAnswer ? totals.tasks : 0;
    general[unused] = 0;
    general.stateWord2.set(RunState::Help, totals.helps > 0 || mode == HelpMode::AtStart);
    general.stateWord2.set(RunState::HelpAfterAnswer, mode == HelpMode::AfterAnswer);
    general.stateWord2.set(helpMostlyAfterAnswer, mode == HelpMode::AfterAnswer);
}

}  // namespace

double scoreOf(const runtime::Totals& totals, const Parameters& parameters) {
    return startingScore + pointsPerRightAnswer * totals.right - totals.seconds / parameters.secondsPerPoint -
           pointsPerHelp * totals.helps;
}

char helpMark(HelpMode mode, bool requested) {
    if (mode == HelpMode::OnRequest) return requested ? '1' : '0';
    if (mode == HelpMode::AtStart) return 'a';
    return mode == HelpMode::AfterAnswer ? 'p' : '-';
}

void describeRun(runtime::Session& session, const Parameters& parameters) {
    using enum formats::Feedback;
    using formats::ListFlag;
    constexpr base::Flags feedbackNoted{SuccessSound, WarningSound, Praise, ErrorText,
                                        Solution,     AnswerTime,   Score,  FinalResult};
    const bool helpFirst = parameters.help == HelpMode::AtStart;

    formats::GeneralResultRecord& general = session.results.general;
    general.modeWord = parameters.typeMask;
    general[optionBits] = parameters.options.word();
    runtime::noteFeedback(session, feedbackNoted);
    general.listFlags = {ListFlag::Values, ListFlag::Times, ListFlag::Items, ListFlag::HelpText};
    general.stateWord1 = general.stateWord2 = {RunState::Variants, RunState::Mouse};
    general.stateWord1.set(RunState::Help, helpFirst || parameters.help == HelpMode::OnRequest);
    general.stateWord1.set(RunState::HelpAfterAnswer, !helpFirst && session.has(formats::RunMode::HelpAfterAnswer));
    session.results.lists.helpText.emplace();
}

void writeResult(runtime::Session& session, const Parameters& parameters, const runtime::Tally& tally) {
    using enum formats::ResultLine;
    formats::GeneralResultRecord& general = session.results.general;
    tally.store(general);
    general.score = scoreOf(tally.all(), parameters);
    if (const auto halves = tally.halves()) {
        general.firstHalfScore = scoreOf(halves->first, parameters) - startingScore / 2;
        general.secondHalfScore = scoreOf(halves->second, parameters) - startingScore / 2;
    }
    storeHelps(general, parameters.help, tally.all());
    general.resultState = {Heading,  NameOfMeasure,         Praise, RightOfTotal,
                           MeanTime, HelpCountOtherWording, Score,  Comparison};
    runtime::writeRdatOk(session);
}

}  // namespace shapes
