#pragma once

#include <optional>
#include <vector>

namespace lookup {

/// How long a run lasts: 5 seconds a task, at least 80; and the intervals by which it is evaluated, long enough for
/// a task and a pause and few enough to be at most ten.
struct RunLength {
    double runSeconds = 0;
    double intervalSeconds = 0;
};
RunLength runLength(int taskCount, double answerSeconds, double pauseSeconds);

/// The counts and times of one run, in seconds from its start.
class Evaluation {
public:
    Evaluation(const RunLength& length, double start);

    /// A task is shown. Returns its number in the run, from 1.
    int beginTask();
    /// The task shown has ended with an answer (right or wrong) or with the time up, `now` being its end.
    void endTask(bool right, double seconds, double now);
    /// Once a second: when an interval has passed, its per cent of right answers, unless no task ended in it. A task
    /// still shown counts for the next interval.
    std::optional<int> checkInterval(double now, bool taskShown);

    int tasksBegun() const { return taskCounter_; }
    /// Every task but the one begun last, which ends the run without being shown.
    int tasksDone() const { return taskCounter_ - 1; }
    int errors() const { return errorCount_; }
    double answerSeconds() const { return answerSeconds_; }
    bool over(double now) const { return now - start_ > length_.runSeconds; }
    double since(double now) const { return now - start_; }

    /// What the tasks that ended in the first half of the run's time came to; none when no task ended then.
    struct FirstHalf {
        int errors = 0;
        double seconds = 0;
        int tasks = 0;
    };
    const std::optional<FirstHalf>& firstHalf() const { return firstHalf_; }

private:
    RunLength length_;
    double start_;
    double intervalStart_;
    int taskCounter_ = 0;
    int correctCount_ = 0;
    int errorCount_ = 0;
    double answerSeconds_ = 0;
    int counterAtBoundary_ = 0;
    int correctAtBoundary_ = 0;
    std::optional<FirstHalf> firstHalf_;
};

/// n, or 1 where it is less.
int atLeastOne(int n);

}  // namespace lookup
