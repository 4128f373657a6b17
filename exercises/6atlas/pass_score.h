#pragma once

#include <optional>

#include "formats/result_records.h"
#include "runtime/run/tally.h"

namespace runtime {
class Legend;
}

namespace atlas {

/// How an answer is judged: by its distance from the place or as a hit of the place.
enum class ScoreMode {
    Distance,
    Hit,
};

/// The minutes spent in the demonstration, which cost half a point each in each half: none when there was none.
double demoMinutes(double demoSeconds);

/// Scores one pass over the places from the task form's tally, whose points are the distances in km and whose right
/// answers the hits. Each half is worth 50 points plus 20 per task (distance mode) or per hit (hit mode); every
/// `toleranceKm` of error costs a point, every help step 5 points, every demonstration minute half a point. A half
/// without tasks is not measured and adds nothing to the total.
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

    PassScore(const Setup& setup, const runtime::Tally& tally);

    /// Found in distance mode: within five times the tolerance.
    bool withinTolerance(double distanceKm) const { return distanceKm <= 5 * setup_.toleranceKm; }

    /// What the tally does not hold, or holds in another sense, through the run's legend: the scores, the rates of
    /// the halves, the helps; in distance mode no hits, misses or time per hit, and in a run too short for halves
    /// the misses of its empty first half.
    void store(runtime::Legend& legend) const;
    double totalScore() const;

    /// The mean of the pass for its summary line: per cent of hits, or mean km.
    double summaryMean() const;

private:
    /// The halves; a run of one task has all of it in the second.
    runtime::Tally::Halves halves() const;
    double halfScore(const runtime::Totals& half, int helpsCharged) const;

    struct Scores {
        std::optional<double> first, second, total;
        int firstRate = formats::notMeasuredReal;
        int secondRate = formats::notMeasuredReal;
    };
    Scores scores() const;

    Setup setup_;
    const runtime::Tally& tally_;
};

}  // namespace atlas
