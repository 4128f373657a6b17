#include "exercises/6rates/score.h"

#include <algorithm>

#include "runtime/run/result_plan.h"
#include "runtime/run/session.h"

namespace rates {
namespace {

constexpr double highestScore = 9999;

void storeScore(runtime::Legend& legend, const Parameters& parameters, const runtime::Tally& tally) {
    const runtime::Totals& all = tally.all();
    if (all.tasks == 0) return;
    const auto scoreOf = [&](const runtime::Totals& sums, double tasks) {
        return std::min(highestScore, (sums.seconds / parameters.timeDivisor + sums.points + sums.helps) / tasks);
    };
    legend.setScore(scoreOf(all, all.tasks));
    // The second half is what the first leaves of the pass; each half's means are over the tasks it holds.
    const auto halves = tally.halves();
    const runtime::Totals first = halves ? halves->first : runtime::Totals{.tasks = 0};
    const runtime::Totals second{
        .seconds = all.seconds - first.seconds, .points = all.points - first.points, .helps = all.helps - first.helps};
    const double secondHalfTasks = all.tasks - first.tasks;
    legend.setHalfScores(halves ? scoreOf(first, first.tasks) : formats::notMeasured, scoreOf(second, secondHalfTasks));
    if (parameters.helpAllowed) legend.setHelpCount(all.helps);
    legend.set(firstHalfHelps, first.helps);
    legend.set(secondHalfHelps, second.helps);
    if (halves) legend.set(firstHalfMeanTime, first.seconds / first.tasks);
    legend.set(secondHalfMeanTime, second.seconds / secondHalfTasks);
}

}  // namespace

runtime::RunFacts runFacts(const Parameters& parameters) {
    runtime::RunFacts facts{.modeWord = parameters.modeWord, .adaptive = parameters.adaptive, .helpText = true};
    facts.offered.set(formats::RunState::Help, parameters.helpAllowed);
    facts.offered.set(formats::RunState::MouseOrKeys, parameters.mousePresent);
    return facts;
}

void storeLegend(runtime::Legend& legend, const Parameters& parameters, const PassOutcome& outcome) {
    legend.set(optionBits, static_cast<int>(parameters.options.word()));
    legend.setHalfTimes(parameters.amountMin / 10000, parameters.amountMax / 10000);
    storeScore(legend, parameters, outcome.tally);
    if (outcome.level) legend.setLevel(*outcome.level);
}

}  // namespace rates
