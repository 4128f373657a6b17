#include "exercises/6lookup/score.h"
#include "runtime/run/result_plan.h"

#include <algorithm>

namespace lookup {
namespace {

constexpr double longestTime = 9999;

}  // namespace

runtime::RunFacts runFacts(const Parameters& parameters) {
    // Every feedback option of the settings is noted, whether the run gives it or not.
    runtime::RunFacts facts{.modeWord = parameters.options.word(), .feedback = base::Flags<formats::Feedback>(0xFFFF)};
    if (parameters.mousePresent) facts.offered.set(formats::RunState::MouseOrKeys);
    return facts;
}

runtime::Ending ending(const Parameters& parameters, const Outcome& outcome) {
    const Evaluation& run = outcome.evaluation.value();
    return {.legend =
                [&parameters, &run](runtime::Legend& legend) {
                    const int done = run.tasksDone();
                    const int errors = run.errors();
                    const double seconds = run.answerSeconds();
                    const int penalty = parameters.errorPenalty;
                    if (done > 0) {
                        const double penalised = std::min(longestTime, (errors * penalty + seconds) / done);
                        legend.setMeanTime(std::min(longestTime, seconds / done));
                        legend.setTimePerRight(penalised);
                        legend.setScore(penalised);
                    }
                    legend.setCounts(done - errors, errors);
                    // A first half in which no task ended has nothing to measure: its values keep their sentinels,
                    // and the second half has all the tasks.
                    const Evaluation::FirstHalf half = run.firstHalf().value_or(Evaluation::FirstHalf{});
                    const int secondTasks = done - half.tasks;
                    legend.set(secondHalfTasks, secondTasks);
                    const double secondSeconds = seconds - half.seconds;
                    const double secondMean = secondSeconds / atLeastOne(secondTasks);
                    const double secondPenalised =
                        (secondSeconds + (errors - half.errors) * penalty) / atLeastOne(secondTasks);
                    if (run.firstHalf()) {
                        legend.setHalfScores((half.errors * penalty + half.seconds) / atLeastOne(half.tasks),
                                             secondPenalised);
                        legend.setFirstHalfWrong(half.errors);
                        legend.set(firstHalfTasks, half.tasks);
                        legend.setHalfTimes(half.seconds / half.tasks, secondMean);
                    } else {
                        legend.setHalfScores(formats::notMeasured, secondPenalised);
                        legend.setHalfTimes(formats::notMeasuredReal, secondMean);
                    }
                    legend.set(runSeconds, parameters.length.runSeconds);
                },
            .tasksDone = outcome.intervals,
            .taskNo = run.tasksBegun()};
}

}  // namespace lookup
