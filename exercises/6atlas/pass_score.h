#pragma once

#include "formats/result_records.h"

namespace atlas {

/// How an answer is judged: by its distance from the place or as a hit of the place.
enum class ScoreMode {
    Distance,
    Hit,
};

/// The minutes spent in the demonstration, which cost half a point each in each half: none when there was none.
double demoMinutes(double demoSeconds);

/// The tasks of the first half: 5 give 2 and 7 give 4; a single task has no first half.
int halfTaskCount(int taskCount);

/// Scores one pass over the places. Each half is worth 50 points plus 20 per task (distance mode) or per hit (hit
/// mode); every `toleranceKm` of error costs a point, every help step 5 points, every demonstration minute half a
/// point. A half without tasks is not measured and adds nothing to the total.
class PassScore {
public:
    struct Setup {
        ScoreMode mode = ScoreMode::Distance;
        int taskCount = 0;
        double toleranceKm = 1;
        bool helpAllowed = false;
        /// Seconds spent in the demonstration; negative when none took place.
        double demoSeconds = formats::notMeasuredReal;
    };

    explicit PassScore(const Setup& setup);

    /// One answer: its time, whether it hit (hit mode) and its distance in km (distance mode).
    void addAnswer(double seconds, bool hit, double distanceKm);
    void addHelp() { ++helpCount_; }

    /// Found in distance mode: within five times the tolerance.
    bool withinTolerance(double distanceKm) const { return distanceKm <= 5 * setup_.toleranceKm; }

    int answered() const { return answered_; }
    int hitCount() const { return hitCount_; }
    double distanceSum() const { return distanceSum_; }
    double totalSeconds() const { return totalSeconds_; }
    int helpCount() const { return helpCount_; }

    /// The halves and totals, values 1 to 11, 13 and 14 of the result; what was not measured keeps its sentinel.
    void store(formats::GeneralResultRecord& general) const;
    double totalScore() const;

    /// The mean of the pass for its summary line: per cent of hits, or mean km.
    double summaryMean() const;

private:
    struct Half {
        int tasks = 0;
        int hits = 0;
        double distance = 0;
        double seconds = 0;
        int helps = 0;
    };
    double halfScore(const Half& half, int helpsCharged) const;
    Half firstHalf() const;
    Half secondHalf() const;

    Setup setup_;
    int half_;
    int answered_ = 0;
    int hitCount_ = 0;
    double distanceSum_ = 0;
    double totalSeconds_ = 0;
    int helpCount_ = 0;
    Half atHalf_{};
};

}  // namespace atlas
