#include "exercises/6tone/score.h"

#include <algorithm>

#include "runtime/tally.h"

namespace tone {

void storeLegend(runtime::Legend& legend, const RunOutline& run, const Outcome& outcome) {
    const int secondHalf = run.taskCount - run.halfTask;
    legend.setScore(static_cast<double>(outcome.errorSum) / run.taskCount);
    legend.setHalfScores(outcome.firstHalfMeanError.value_or(formats::notMeasured),
                         static_cast<double>(outcome.secondHalfErrorSum) / secondHalf);
    legend.setMeanTime(std::min(outcome.totalSeconds / run.taskCount, runtime::longestStoredTime));
    legend.setTimePerRight(formats::notMeasured);
    legend.setCounts(outcome.right, run.taskCount - outcome.right);
    legend.setFirstHalfWrong(outcome.firstHalfWrong.value_or(formats::notMeasured));
    legend.setHelpCount(run.replay ? outcome.replays : formats::notMeasured);
    legend.setHalfTimes(
        outcome.firstHalfMeanSeconds.value_or(formats::notMeasuredReal),
        std::min((outcome.totalSeconds - outcome.firstHalfSeconds) / secondHalf, runtime::longestStoredTime));
    legend.set(demoSeconds, static_cast<double>(static_cast<float>(run.demoSeconds)));
    legend.set(chanceOfGuessing, static_cast<double>(1.0F / static_cast<float>(run.linesRead)));
}

}  // namespace tone
