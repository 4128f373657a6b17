#include "exercises/6maze/score.h"

#include <algorithm>
#include <cmath>

namespace maze {

int runningScore(const Sums& sums, double secondsPerPoint) {
    return 100 + 20 * sums.solved - static_cast<int>(std::floor(sums.seconds / secondsPerPoint)) - sums.penalty;
}

void storeLegend(runtime::Legend& legend, const Sums& sums, int taskCount, const ScoreRule& rule) {
    const int secondHalf = 50 + 20 * (sums.solved - sums.halfSolved) -
                           static_cast<int>(std::floor((sums.seconds - sums.halfSeconds) / rule.secondsPerPoint)) -
                           (sums.penalty - sums.halfPenalty);
    if (sums.halfTaken) {
        const int firstHalf = sums.halfSolved * 20 + 100 -
                              static_cast<int>(std::floor(sums.halfSeconds / rule.secondsPerPoint)) - sums.halfPenalty -
                              50;
        legend.setScore(secondHalf + firstHalf);
        legend.setHalfScores(firstHalf, secondHalf);
        legend.setFirstHalfWrong(sums.halfTaskNo - sums.halfSolved);
    } else {
        legend.setScore(runningScore(sums, rule.secondsPerPoint));
        legend.setHalfScores(legend.stored().firstHalfScore, secondHalf);
    }
    if (taskCount > 0) legend.setMeanTime(std::min(9999.0, sums.seconds / taskCount));
    if (sums.solved > 0) legend.setTimePerRight(std::min(9999.0, sums.seconds / sums.solved));
    legend.setCounts(sums.solved, taskCount - sums.solved);
    if (rule.helps) legend.setHelpCount(sums.helps);
    legend.set(endColumns, sums.columns);
    legend.set(endRows, sums.rows);
    legend.set(helpCost, rule.helpPenalty);
    legend.set(helpSeconds, rule.helpSeconds);
    const double first =
        sums.halfTaken && sums.halfTaskNo > 0 ? sums.halfSeconds / sums.halfTaskNo : legend.stored().firstHalfTime;
    const int rest = taskCount - (sums.halfTaken ? sums.halfTaskNo : 0);
    const double second =
        rest > 0 ? (sums.seconds - (sums.halfTaken ? sums.halfSeconds : 0)) / rest : legend.stored().secondHalfTime;
    legend.setHalfTimes(first, second);
    if (sums.level) legend.setLevel(*sums.level);
    if (sums.helps > 0) legend.use(formats::RunState::Help);
}

}  // namespace maze
