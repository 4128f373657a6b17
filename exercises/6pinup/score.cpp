#include "exercises/6pinup/score.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "runtime/require.h"

namespace pinup {

int demoMinutes(double demoSeconds) {
    return std::max(0, base::toInt(demoSeconds / 60));
}

RunScore::RunScore(int taskCount, int tagCount, double secondsPerPoint, double demoSeconds)
    : taskCount_(taskCount),
      tagCount_(tagCount),
      secondsPerPoint_(secondsPerPoint),
      demoMinutes_(demoMinutes(demoSeconds)),
      halfTask_(base::toInt(taskCount / 2.0)) {
    runtime::require(secondsPerPoint != 0, "the seconds a point costs must not be 0");
    runtime::require(tagCount > 0, "a task has at least one name tag");
    // With one task the first half ends before it begins, and the whole run is the second half.
    if (halfTask_ == 0) meanSecondsPerTag = 0;
}

double RunScore::addTask(int rightTags, double seconds) {
    ++tasks_;
    totalSeconds += seconds;
    const double percent = rightTags * 100.0 / tagCount_;
    rightTotal += rightTags;
    sumPercent_ += percent;
    score = 100 + sumPercent_ / 5 - totalSeconds / secondsPerPoint_ - demoMinutes_;
    if (tasks_ == halfTask_) {
        halfScore = score - 50 + demoMinutes_ / 2.0;
        wrongFirstHalf = tasks_ * tagCount_ - rightTotal;
        meanSecondsFirstHalf = totalSeconds / (tasks_ * tagCount_);
        meanSecondsPerTag = 0;
    } else {
        meanSecondsPerTag += seconds;
    }
    return percent;
}

void RunScore::finish() {
    totalTags = taskCount_ * tagCount_;
    wrongTotal = totalTags - rightTotal;
    meanSecondsSecondHalf = meanSecondsPerTag / ((taskCount_ - halfTask_) * tagCount_);
    meanSecondsPerTag = std::min(9999.0, totalSeconds / totalTags);
    secondHalfGain = halfTask_ == 0 ? score - 50 + demoMinutes_ / 2.0 : score - halfScore;
    meanSecondsPerRight = rightTotal > 0 ? std::min(9999.0, totalSeconds / rightTotal) : unset;
}

std::vector<std::string> feedbackLines(std::string_view percentLine, std::string_view demoLine, double meanPercent,
                                       double demoSeconds) {
    std::vector<std::string> lines{base::replace(percentLine, " /", base::str(base::ROUNDX(meanPercent, 2)))};
    if (demoSeconds > 0) lines.push_back(base::replace(demoLine, " /", base::str(base::ROUNDX(demoSeconds, 2))) + ".");
    return lines;
}

}  // namespace pinup
