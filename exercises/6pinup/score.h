#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The score of a run of map tasks and the values the result keeps of it.
namespace pinup {

/// The start value of a result value that the run never sets.
inline constexpr double unset = -999;

/// The demonstration's whole minutes, nearest (halves to even), none for a demonstration that never ran.
int demoMinutes(double demoSeconds);

/// Counts the main run, task by task. A task gives its share of right tags; its seconds cost a point each
/// `secondsPerPoint`, and each whole minute of demonstration a point.
class RunScore {
public:
    RunScore(int taskCount, int tagCount, double secondsPerPoint, double demoSeconds);

    /// Returns the task's per cent of right tags.
    double addTask(int rightTags, double seconds);
    /// The values taken at the end of the run.
    void finish();

    int halfTask() const { return halfTask_; }
    double meanPercent() const { return tasks_ == 0 ? 0 : sumPercent_ / tasks_; }

    double score = unset;
    double halfScore = unset;
    double secondHalfGain = unset;
    /// During the run, the seconds of the second half; at the end the mean seconds of a tag.
    double meanSecondsPerTag = unset;
    double meanSecondsPerRight = unset;
    int rightTotal = 0;
    int wrongTotal = -999;
    int wrongFirstHalf = -999;
    double meanSecondsFirstHalf = -99999;
    double meanSecondsSecondHalf = -99999;
    int totalTags = -99999;
    double totalSeconds = 0;

private:
    const int taskCount_;
    const int tagCount_;
    const double secondsPerPoint_;
    const int demoMinutes_;
    const int halfTask_;
    int tasks_ = 0;
    double sumPercent_ = 0;
};

/// The lines of "FB.DAT": the mean per cent in the exercise's line, and the demonstration's seconds if it ran.
std::vector<std::string> feedbackLines(std::string_view percentLine, std::string_view demoLine, double meanPercent,
                                       double demoSeconds);

}  // namespace pinup
