#include "exercises/6rates/score.h"

#include <algorithm>
#include <cmath>

#include "runtime/session.h"

namespace rates {
namespace {

constexpr double highestScore = 9999;

}  // namespace

void PassScore::book(double seconds, double deviation, int helps) {
    ++tasks_;
    helpCount_ = helps;
    all_.seconds += seconds;
    all_.deviation += std::min(highestScore, std::abs(deviation));
    all_.helps = helpAllowed_ ? helpCount_ : 0;
    // A task belongs to the first half while its number is at most half the count: of 5 tasks, 1 and 2.
    if (tasks_ <= taskCount_ / 2.0) {
        firstHalf_ = all_;
        firstHalfScore_ = score();
    }
}

double PassScore::scoreOf(const Sums& sums, double tasks) const {
    return (sums.seconds / timeDivisor_ + sums.deviation + sums.helps) / tasks;
}

std::optional<double> PassScore::score() const {
    if (tasks_ == 0) return std::nullopt;
    return scoreOf(all_, tasks_);
}

void PassScore::store(runtime::Legend& legend) const {
    if (tasks_ == 0) return;
    legend.setScore(std::min(highestScore, *score()));
    const Sums first = firstHalf_.value_or(Sums{});
    const Sums second{all_.seconds - first.seconds, all_.deviation - first.deviation, all_.helps - first.helps};
    const double secondHalfTasks = taskCount_ - taskCount_ / 2.0;
    legend.setHalfScores(firstHalfScore_ ? std::min(highestScore, *firstHalfScore_) : formats::notMeasured,
                         std::min(highestScore, scoreOf(second, secondHalfTasks)));
    if (helpAllowed_) legend.setHelpCount(helpCount_);
    legend.set(firstHalfHelps, static_cast<int>(first.helps));
    legend.set(secondHalfHelps, static_cast<int>(second.helps));
    if (firstHalf_) legend.set(firstHalfMeanTime, first.seconds / (taskCount_ / 2.0));
    legend.set(secondHalfMeanTime, second.seconds / secondHalfTasks);
}

runtime::RunFacts runFacts(const Parameters& parameters) {
    runtime::RunFacts facts{.modeWord = parameters.modeWord, .adaptive = parameters.adaptive, .helpText = true};
    facts.offered.set(formats::RunState::Help, parameters.helpAllowed);
    facts.offered.set(formats::RunState::MouseOrKeys, parameters.mousePresent);
    return facts;
}

void storeLegend(runtime::Legend& legend, const Parameters& parameters, const PassOutcome& outcome) {
    legend.set(optionBits, static_cast<int>(parameters.options.word()));
    legend.setHalfTimes(parameters.amountMin / 10000, parameters.amountMax / 10000);
    outcome.score.store(legend);
    if (outcome.level) legend.setLevel(*outcome.level);
}

}  // namespace rates
