#include "exercises/6atlas/pass_score.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/number.h"
#include "runtime/run/ending.h"

namespace atlas {

namespace {

constexpr double helpPoints = 5;
constexpr double pointsPerTask = 20;
constexpr double pointsPerHalf = 50;

int rounded(double value) {
    return base::toInt(value);
}

}  // namespace

double demoMinutes(double demoSeconds) {
    return std::max(0.0, demoSeconds / 60);
}

PassScore::PassScore(const Setup& setup, const runtime::Tally& tally) : setup_(setup), tally_(tally) {}

runtime::Tally::Halves PassScore::halves() const {
    if (const auto both = tally_.halves()) return *both;
    // Without a first half every task lies in the second.
    return {.first = {.tasks = 0}, .second = tally_.all()};
}

double PassScore::halfScore(const runtime::Totals& half, int helpsCharged) const {
    const double demo = demoMinutes(setup_.demoSeconds) / 2;
    if (setup_.mode == ScoreMode::Hit) {
        return std::max(0.0, pointsPerTask * half.right + pointsPerHalf - demo - helpPoints * helpsCharged);
    }
    // Both halves start from the first half's task count, also when the second has one task more.
    return std::max(0.0, pointsPerTask * tally_.halfTask() + pointsPerHalf - half.points / setup_.toleranceKm - demo -
                             helpPoints * helpsCharged);
}

double PassScore::totalScore() const {
    return scores().total.value_or(formats::notMeasured);
}

PassScore::Scores PassScore::scores() const {
    const auto [first, second] = halves();
    const runtime::Totals& all = tally_.all();
    const bool hitMode = setup_.mode == ScoreMode::Hit;
    const auto rate = [&](const runtime::Totals& half) {
        return hitMode ? rounded(100.0 * half.right / half.tasks) : rounded(half.points / half.tasks);
    };
    Scores scores;
    if (first.tasks > 0) {
        scores.first = halfScore(first, first.helps);
        scores.firstRate = rate(first);
        scores.total = scores.first;
    }
    if (second.tasks > 0) {
        // Hit mode charges the second half with the help of the whole pass.
        scores.second = halfScore(second, hitMode ? all.helps : second.helps);
        scores.secondRate = rate(second);
        scores.total = scores.total.value_or(0) + *scores.second;
    }
    return scores;
}

void PassScore::store(runtime::Legend& legend) const {
    const Scores values = scores();
    const formats::GeneralResultRecord& stored = legend.stored();
    legend.set(formats::value10, values.firstRate);
    legend.set(formats::value11, values.secondRate);
    if (values.total) legend.setScore(*values.total);
    legend.setHalfScores(values.first.value_or(stored.firstHalfScore), values.second.value_or(stored.secondHalfScore));
    legend.setHelpCount(setup_.helpAllowed ? tally_.all().helps : formats::notMeasured);
    if (setup_.mode == ScoreMode::Distance) {
        // A distance is neither hit nor missed.
        legend.setCounts(formats::notMeasured, formats::notMeasured);
        legend.setFirstHalfWrong(formats::notMeasured);
        legend.setTimePerRight(formats::notMeasured);
    } else if (!tally_.halves() && tally_.all().tasks > 0) {
        // The first half of a run too short for one has no task, and so none missed.
        legend.setFirstHalfWrong(0);
    }
}

double PassScore::summaryMean() const {
    const runtime::Totals& all = tally_.all();
    if (all.tasks == 0) return 0;
    return setup_.mode == ScoreMode::Hit ? 100.0 * all.right / all.tasks : all.points / all.tasks;
}

}  // namespace atlas
