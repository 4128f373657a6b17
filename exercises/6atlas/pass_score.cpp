#include "exercises/6atlas/pass_score.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/number.h"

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

PassScore::PassScore(const Setup& setup) : setup_(setup), tally_(setup.taskCount) {}

void PassScore::addAnswer(double seconds, bool hit, double distanceKm) {
    runtime::Totals task = runtime::Totals::answer(hit, seconds);
    task.points = std::abs(distanceKm);
    task.helps = setup_.helpAllowed ? taskHelps_ : 0;
    taskHelps_ = 0;
    tally_.add(task);
}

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
    formats::GeneralResultRecord general;
    store(general);
    return general.score;
}

void PassScore::store(formats::GeneralResultRecord& general) const {
    const auto [first, second] = halves();
    const runtime::Totals& all = tally_.all();
    const bool hitMode = setup_.mode == ScoreMode::Hit;
    const auto rate = [&](const runtime::Totals& half) {
        return hitMode ? rounded(100.0 * half.right / half.tasks) : rounded(half.points / half.tasks);
    };
    general.count1 = formats::notMeasuredReal;
    general.count2 = formats::notMeasuredReal;
    std::optional<double> total;
    if (first.tasks > 0) {
        general.firstHalfScore = halfScore(first, first.helps);
        general.firstHalfTime = first.seconds / first.tasks;
        general.count1 = rate(first);
        total = general.firstHalfScore;
    }
    if (second.tasks > 0) {
        // Hit mode charges the second half with the help of the whole pass.
        general.secondHalfScore = halfScore(second, hitMode ? all.helps : second.helps);
        general.secondHalfTime = second.seconds / second.tasks;
        general.count2 = rate(second);
        total = total.value_or(0) + general.secondHalfScore;
    }
    if (total) general.score = *total;
    if (all.tasks > 0) general.meanTime = std::min(runtime::longestStoredTime, all.seconds / all.tasks);
    if (hitMode) {
        general.rightCount = all.right;
        general.wrongCount = all.wrong;
        general.firstHalfWrongCount = first.wrong;
        if (all.right > 0) general.timePerRight = std::min(runtime::longestStoredTime, all.seconds / all.right);
    }
    general.helpCount = setup_.helpAllowed ? all.helps : formats::notMeasured;
}

void PassScore::store(runtime::Legend& legend) const {
    formats::GeneralResultRecord values = legend.stored();
    store(values);
    legend.set(formats::value10, values.count1);
    legend.set(formats::value11, values.count2);
    legend.setScore(values.score);
    legend.setHalfScores(values.firstHalfScore, values.secondHalfScore);
    legend.setHalfTimes(values.firstHalfTime, values.secondHalfTime);
    legend.setMeanTime(values.meanTime);
    legend.setTimePerRight(values.timePerRight);
    legend.setCounts(values.rightCount, values.wrongCount);
    legend.setFirstHalfWrong(values.firstHalfWrongCount);
    legend.setHelpCount(values.helpCount);
}

double PassScore::summaryMean() const {
    const runtime::Totals& all = tally_.all();
    if (all.tasks == 0) return 0;
    return setup_.mode == ScoreMode::Hit ? 100.0 * all.right / all.tasks : all.points / all.tasks;
}

}  // namespace atlas
