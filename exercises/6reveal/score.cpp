#include "exercises/6reveal/score.h"

#include "runtime/run/result_plan.h"
#include "runtime/run/session.h"

namespace reveal {
namespace {

using formats::ResultLine;

/// What the feedback window shows of a score by the share revealed or played, and of one by right answers.
constexpr base::Flags<ResultLine> measureLines{ResultLine::Heading, ResultLine::NameOfMeasure,
                                               ResultLine::Praise,  ResultLine::WrongCounts,
                                               ResultLine::Score,   ResultLine::Comparison};
constexpr base::Flags<ResultLine> answerLines{ResultLine::Heading,      ResultLine::NameOfMeasure, ResultLine::Praise,
                                              ResultLine::RightOfTotal, ResultLine::HelpCount,     ResultLine::Score};

}  // namespace

runtime::RunFacts runFacts(const Parameters& parameters) {
    runtime::RunFacts facts{.modeWord = parameters.mode.word(), .definition = parameters.measured() ? 8 : 5};
    if (parameters.helps()) {
        facts.lists = {formats::ListFlag::HelpText};
        facts.offered = {formats::RunState::Help};
        facts.helpText = true;
    }
    return facts;
}

runtime::Ending ending(const runtime::Session& session, const Parameters& parameters, const Outcome& outcome,
                       double seconds) {
    const int tasks = session.commandLine.taskCount;
    return {.tally = &outcome.tally,
            .legend =
                [&parameters, &outcome, seconds](runtime::Legend& legend) {
                    const RunValues& values = outcome.values;
                    legend.setLines(values.measured ? measureLines : answerLines);
                    if (values.score) legend.setScore(*values.score);
                    legend.setHalfScores(values.firstHalfScore.value_or(formats::notMeasured),
                                         values.secondHalfScore.value_or(formats::notMeasured));
                    // Value 5 is not a time per right answer here.
                    legend.setTimePerRight(formats::notMeasured);
                    if (parameters.helps()) {
                        const auto halves = outcome.tally.halves();
                        legend.setHelpCount(outcome.tally.all().helps);
                        if (halves) legend.set(helpsFirstHalf, halves->first.helps);
                        legend.set(helpsSecondHalf, halves ? halves->second.helps : outcome.tally.all().helps);
                        if (values.helpLimit) legend.set(helpLimit, *values.helpLimit);
                    }
                    if (values.startColours) legend.set(startColours, *values.startColours);
                    if (values.meanListLength) legend.set(meanListLength, *values.meanListLength);
                    legend.set(demoSeconds, seconds);
                },
            .tasksDone = tasks};
}

}  // namespace reveal
