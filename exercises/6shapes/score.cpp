#include "exercises/6shapes/score.h"

#include "runtime/run/result_plan.h"

namespace shapes {
namespace {

using formats::RunState;

/// In state word 2: the help followed the answer in at least half of the tasks.
constexpr RunState helpMostlyAfterAnswer{11};

}  // namespace

runtime::RunFacts runFacts(const Parameters& parameters) {
    const bool helpFirst = parameters.help == HelpMode::AtStart;
    base::Flags<RunState> offered;
    offered.set(RunState::Help, helpFirst || parameters.help == HelpMode::OnRequest);
    offered.set(RunState::HelpAfterAnswer, !helpFirst && parameters.helpAfterAnswerAllowed);
    return {.modeWord = parameters.typeMask,
            .offered = offered,
            .helpText = true,
            .secondsPerPoint = parameters.secondsPerPoint};
}

char helpMark(HelpMode mode, bool requested) {
    if (mode == HelpMode::OnRequest) return requested ? '1' : '0';
    if (mode == HelpMode::AtStart) return 'a';
    return mode == HelpMode::AfterAnswer ? 'p' : '-';
}

void storeLegend(runtime::Legend& legend, const Parameters& parameters, const runtime::Totals& totals) {
    const HelpMode mode = parameters.help;
    legend.set(optionBits, parameters.options.word());
    if (mode == HelpMode::OnRequest) legend.setHelpCount(totals.helps);
    legend.set(formulasFromStart, mode == HelpMode::AtStart ? totals.tasks : 0);
    legend.set(formulasAfterAnswer, mode == HelpMode::AfterAnswer ? totals.tasks : 0);
    legend.set(unused, 0);
    legend.use(RunState::Help, totals.helps > 0 || mode == HelpMode::AtStart);
    legend.use(RunState::HelpAfterAnswer, mode == HelpMode::AfterAnswer);
    legend.use(helpMostlyAfterAnswer, mode == HelpMode::AfterAnswer);
}

}  // namespace shapes
