#include "exercises/6atlas/pass_score.h"

#include <algorithm>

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

int halfTaskCount(int taskCount) {
    return base::toInt(taskCount / 2.0);
}

PassScore::PassScore(const Setup& setup) : setup_(setup), half_(halfTaskCount(setup.taskCount)) {}

void PassScore::addAnswer(double seconds, bool hit, double distanceKm) {
    ++answered_;
    totalSeconds_ += seconds;
    hitCount_ += hit ? 1 : 0;
    distanceSum_ += std::abs(distanceKm);
    if (answered_ == half_) {
        atHalf_ = {.tasks = half_,
                   .hits = hitCount_,
                   .distance = distanceSum_,
                   .seconds = totalSeconds_,
                   .helps = setup_.helpAllowed ? helpCount_ : 0};
    }
}

PassScore::Half PassScore::firstHalf() const {
    return answered_ >= half_ ? atHalf_ : Half{};
}

PassScore::Half PassScore::secondHalf() const {
    const Half first = firstHalf();
    const int helps = setup_.helpAllowed ? helpCount_ : 0;
    return {.tasks = answered_ - first.tasks,
            .hits = hitCount_ - first.hits,
            .distance = distanceSum_ - first.distance,
            .seconds = totalSeconds_ - first.seconds,
            .helps = helps - first.helps};
}

double PassScore::halfScore(const Half& half, int helpsCharged) const {
    const double demo = demoMinutes(setup_.demoSeconds) / 2;
    if (setup_.mode == ScoreMode::Hit) {
        return std::max(0.0, pointsPerTask * half.hits + pointsPerHalf - demo - helpPoints * helpsCharged);
    }
    // Both halves start from the first half's task count, also when the second has one task more.
    return std::max(0.0, pointsPerTask * half_ + pointsPerHalf - half.distance / setup_.toleranceKm - demo -
                             helpPoints * helpsCharged);
}

double PassScore::totalScore() const {
    formats::GeneralResultRecord general;
    store(general);
    return general.score;
}

void PassScore::store(formats::GeneralResultRecord& general) const {
    const Half first = firstHalf();
    const Half second = secondHalf();
    const int helps = setup_.helpAllowed ? helpCount_ : 0;
    const bool hitMode = setup_.mode == ScoreMode::Hit;
    double total = 0;
    bool measured = false;
    general.count1 = formats::notMeasuredReal;
    general.count2 = formats::notMeasuredReal;
    if (first.tasks > 0) {
        general.firstHalfScore = halfScore(first, first.helps);
        general.firstHalfTime = first.seconds / first.tasks;
        general.count1 = hitMode ? rounded(100.0 * first.hits / first.tasks) : rounded(first.distance / first.tasks);
        total += general.firstHalfScore;
        measured = true;
    }
    if (second.tasks > 0) {
        // Hit mode charges the second half with the help of the whole pass.
        general.secondHalfScore = halfScore(second, hitMode ? helps : second.helps);
        general.secondHalfTime = second.seconds / second.tasks;
        general.count2 =
            hitMode ? rounded(100.0 * second.hits / second.tasks) : rounded(second.distance / second.tasks);
        total += general.secondHalfScore;
        measured = true;
    }
    if (measured) {
        general.score = total;
        general.meanTime = std::min(9999.0, totalSeconds_ / answered_);
    }
    general.timePerRight = formats::notMeasured;
    if (hitMode) {
        general.rightCount = hitCount_;
        general.wrongCount = answered_ - hitCount_;
        general.firstHalfWrongCount = first.tasks - first.hits;
        if (hitCount_ > 0) {
            general.timePerRight = std::min(9999.0, totalSeconds_ / hitCount_);
        }
    } else {
        general.rightCount = formats::notMeasured;
    }
    general.helpCount = setup_.helpAllowed ? helpCount_ : formats::notMeasured;
}

double PassScore::summaryMean() const {
    if (answered_ == 0) {
        return 0;
    }
    return setup_.mode == ScoreMode::Hit ? 100.0 * hitCount_ / answered_ : distanceSum_ / answered_;
}

}  // namespace atlas
