#include "exercises/6alike/score.h"

#include <algorithm>
#include <cmath>

#include "runtime/run/result_plan.h"
#include "runtime/run/tally.h"

namespace alike {
namespace {

double capped(double seconds) {
    return std::min(seconds, runtime::longestStoredTime);
}

}  // namespace

constexpr runtime::ResultPlan resultPlan{
    .definition = 13,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Solution,
                 formats::Feedback::AnswerTime, formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime, formats::ResultLine::WrongCounts,
              formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .noted = {.lists = runtime::RecordStep::Loaded, .modeWord = runtime::RecordStep::Loaded},
};

void storeLegend(runtime::Legend& legend, const Parameters& parameters, const Outcome& outcome, bool adaptive) {
    const runtime::Tally& tally = outcome.tally;
    const runtime::Totals& all = tally.all();
    const double penalty = parameters.errorPenalty;
    const auto penalised = [&](const runtime::Totals& part) { return part.wrong * penalty + part.seconds; };
    // Value 5 is the score again: the mean time per task with the seconds for each error.
    if (all.tasks > 0) {
        legend.setTimePerRight(capped(penalised(all) / all.tasks));
        legend.setScore(capped(penalised(all) / all.tasks));
    }
    // A run of one task has only a second half, and no wrong answer in the first.
    runtime::Totals first{.tasks = 0};
    runtime::Totals second = all;
    if (const auto halves = tally.halves()) {
        first = halves->first;
        second = halves->second;
    } else {
        legend.setFirstHalfWrong(0);
    }
    // The halves' sums cover the tasks up to half the count, rounded down; each is the mean over the tasks it holds:
    // of 7 tasks, 3 tasks over 3 and 4 tasks over 4.
    const auto halfScore = [&](const runtime::Totals& part) {
        return runtime::meanOver(penalised(part), part.tasks).value_or(formats::notMeasured);
    };
    legend.setHalfScores(halfScore(first), halfScore(second));
    legend.setHalfTimes(formats::notMeasuredReal, formats::notMeasuredReal);
    if (parameters.form() == Form::Texts) {
        const formats::DefinedValue<int> rights[] = {kind1Right, kind2Right, kind3Right};
        double seconds[3] = {formats::notMeasuredReal, formats::notMeasuredReal, formats::notMeasuredReal};
        for (size_t kind = 0; kind < 3; ++kind) {
            const KindCounts& counts = outcome.kinds[kind];
            if (counts.shown == 0) continue;
            legend.set(rights[kind], static_cast<int>(std::nearbyint(counts.right * 100.0 / counts.shown)));
            seconds[kind] = counts.seconds / counts.shown;
        }
        legend.setHalfTimes(seconds[0], seconds[1]);
        legend.set(kind3Seconds, seconds[2]);
    }
    // The sounds only note that the run adapts; their level stays unmeasured.
    if (adaptive && parameters.form() != Form::Sounds) legend.setLevel(outcome.level);
}

}  // namespace alike
