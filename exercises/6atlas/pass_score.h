#pragma once

#include "formats/result_records.h"
#include "runtime/result_plan.h"
#include "runtime/tally.h"

namespace atlas {

/// How an answer is judged: by its distance from the place or as a hit of the place.
enum class ScoreMode {
    Distance,
    Hit,
};

/// The minutes spent in the demonstration, which cost half a point each in each half: none when there was none.
double demoMinutes(double demoSeconds);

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
    /// A help step of the task that waits for its click.
    void addHelp() { ++taskHelps_; }

    /// Found in distance mode: within five times the tolerance.
    bool withinTolerance(double distanceKm) const { return distanceKm <= 5 * setup_.toleranceKm; }

    int answered() const { return tally_.all().tasks; }
    int hitCount() const { return tally_.all().right; }
    double distanceSum() const { return tally_.all().points; }
    double totalSeconds() const { return tally_.all().seconds; }
    int helpCount() const { return tally_.all().helps + taskHelps_; }

    /// The halves and totals, values 1 to 11, 13 and 14 of the result; what was not measured keeps its sentinel.
    void store(formats::GeneralResultRecord& general) const;
    /// The same values, set through the run's legend.
    void store(runtime::Legend& legend) const;
    double totalScore() const;

    /// The mean of the pass for its summary line: per cent of hits, or mean km.
    double summaryMean() const;

private:
    /// The halves; a run of one task has all of it in the second.
    runtime::Tally::Halves halves() const;
    double halfScore(const runtime::Totals& half, int helpsCharged) const;

    Setup setup_;
    runtime::Tally tally_;
    /// Help steps of the task not yet answered.
    int taskHelps_ = 0;
};

}  // namespace atlas
