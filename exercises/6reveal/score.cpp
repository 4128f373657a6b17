#include "exercises/6reveal/score.h"

#include "runtime/session.h"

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

runtime::Ending ending(const runtime::Session& session, const Parameters& parameters, const RunValues& values,
                       double seconds) {
    const int tasks = session.commandLine.taskCount;
    return {.legend =
                [=](runtime::Legend& legend) {
                    legend.setLines(values.measured ? measureLines : answerLines);
                    if (values.score) legend.setScore(*values.score);
                    legend.setHalfScores(values.firstHalfScore.value_or(formats::notMeasured),
                                         values.secondHalfScore.value_or(formats::notMeasured));
                    if (values.meanMeasure) legend.setMeanTime(*values.meanMeasure);
                    legend.setHalfTimes(values.firstHalfMean.value_or(formats::notMeasuredReal),
                                        values.secondHalfMean.value_or(formats::notMeasuredReal));
                    legend.setCounts(values.right, values.wrong);
                    if (values.firstHalfWrong) legend.setFirstHalfWrong(*values.firstHalfWrong);
                    if (parameters.helps()) {
                        legend.setHelpCount(values.helps);
                        if (values.helpsFirstHalf) legend.set(helpsFirstHalf, *values.helpsFirstHalf);
                        if (values.helpsSecondHalf) legend.set(helpsSecondHalf, *values.helpsSecondHalf);
                        if (values.helpLimit) legend.set(helpLimit, *values.helpLimit);
                    }
                    if (values.startColours) legend.set(startColours, *values.startColours);
                    if (values.meanListLength) legend.set(meanListLength, *values.meanListLength);
                    legend.set(demoSeconds, seconds);
                },
            .tasksDone = tasks};
}

}  // namespace reveal
