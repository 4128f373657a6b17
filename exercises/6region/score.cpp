#include "exercises/6region/score.h"

#include <algorithm>

namespace region {

void storeLegend(runtime::Legend& legend, const Sums& sums, int taskCount, bool helps) {
    if (taskCount <= 0) return;
    legend.setScore(sums.score / taskCount);
    legend.setMeanTime(std::min(9999.0, sums.seconds / taskCount));
    const int half = sums.halfTaken ? sums.halfTaskNo : 0;
    const int rest = taskCount - half;
    const double first = sums.halfTaken ? sums.halfScore / half : legend.stored().firstHalfScore;
    const double second =
        rest > 0 ? (sums.score - (sums.halfTaken ? sums.halfScore : 0)) / rest : legend.stored().secondHalfScore;
    legend.setHalfScores(first, second);
    const double firstTime = sums.halfTaken ? sums.halfSeconds / half : legend.stored().firstHalfTime;
    const double secondTime =
        rest > 0 ? (sums.seconds - (sums.halfTaken ? sums.halfSeconds : 0)) / rest : legend.stored().secondHalfTime;
    legend.setHalfTimes(firstTime, secondTime);
    if (helps) legend.setHelpCount(sums.helps);
    if (sums.helps > 0) legend.use(formats::RunState::Help);
}

}  // namespace region
