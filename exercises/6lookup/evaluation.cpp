#include "exercises/6lookup/evaluation.h"

#include <algorithm>

#include "base/number.h"

namespace lookup {
namespace {

constexpr int secondsPerTask = 5;
constexpr int leastRunSeconds = 80;
/// Beyond the longer of the answer time and the pause.
constexpr double intervalMargin = 5;
constexpr int mostIntervals = 10;
constexpr double intervalStep = 0.5;

}  // namespace

RunLength runLength(int taskCount, double answerSeconds, double pauseSeconds) {
    RunLength length{.runSeconds = static_cast<double>(std::max(leastRunSeconds, secondsPerTask * taskCount))};
    length.intervalSeconds = std::max(answerSeconds, pauseSeconds) + intervalMargin;
    while (length.runSeconds / length.intervalSeconds > mostIntervals) length.intervalSeconds += intervalStep;
    return length;
}

Evaluation::Evaluation(const RunLength& length, double start) : length_(length), start_(start), intervalStart_(start) {}

int Evaluation::beginTask() {
    return ++taskCounter_;
}

void Evaluation::endTask(bool right, double seconds, double now) {
    ++(right ? correctCount_ : errorCount_);
    answerSeconds_ += seconds;
    if (now - start_ < length_.runSeconds / 2) {
        firstHalf_ = FirstHalf{.errors = errorCount_, .seconds = answerSeconds_, .tasks = taskCounter_};
    }
}

std::optional<int> Evaluation::checkInterval(double now, bool taskShown) {
    if (now - intervalStart_ <= length_.intervalSeconds) return std::nullopt;
    intervalStart_ = now;
    int tasks = taskCounter_ - counterAtBoundary_;
    counterAtBoundary_ = taskCounter_;
    const int gained = correctCount_ - correctAtBoundary_;
    correctAtBoundary_ = correctCount_;
    if (taskShown) {
        --tasks;
        --counterAtBoundary_;
    }
    if (tasks <= 0) return std::nullopt;
    return base::toInt(base::ROUNDX(100.0 * gained / tasks, 0));
}

int atLeastOne(int n) {
    return std::max(n, 1);
}

}  // namespace lookup
