#include "runtime/run/result_plan.h"

#include <algorithm>
#include <cmath>

#include "runtime/run/record.h"
#include "runtime/run/results.h"
#include "runtime/run/session.h"
#include "runtime/run/tally.h"

namespace runtime {
namespace {

using formats::GeneralResultRecord;

template <class Bit>
base::Flags<Bit> operator|(base::Flags<Bit> one, base::Flags<Bit> other) {
    return base::Flags<Bit>(one.word() | other.word());
}

void storePoints(GeneralResultRecord& general, const PointsRule& rule, const Tally& tally, const PlannedRun& run,
                 std::optional<double> startPoints) {
    const double start = startPoints.value_or(run.startPoints.value_or(rule.start));
    general.score = rule.score(tally.all(), run.secondsPerPoint, start);
    const auto halves = tally.halves();
    if (!halves && run.plan.shortRunIsSecondHalf && tally.halfTask() == 0 && tally.all().tasks > 0) {
        general.secondHalfScore = general.score - start / 2;
    }
    if (!halves) return;
    const auto half = [&](const Totals& part) { return rule.halfScore(part, run.secondsPerPoint, start); };
    general.firstHalfScore = half(halves->first);
    switch (rule.halves) {
        case PointsRule::Halves::Apart:
            general.secondHalfScore = half(halves->second);
            break;
        case PointsRule::Halves::Sum:
            general.secondHalfScore = half(halves->second);
            general.score = general.firstHalfScore + general.secondHalfScore;
            break;
        case PointsRule::Halves::Remainder:
            general.secondHalfScore = general.score - general.firstHalfScore;
            break;
    }
}

}  // namespace

double PointsRule::timeCost(const Totals& totals, double secondsPerPoint) const {
    const double cost = secondsPerPoint > 0 ? totals.seconds / secondsPerPoint : 0;
    return wholeTimePoints ? std::floor(cost) : cost;
}

double PointsRule::tallyPoints(const Totals& totals) const {
    return tallyPointsPerPoint != 0 ? totals.points / tallyPointsPerPoint : perPoint * totals.points;
}

double PointsRule::points(const Totals& totals, double secondsPerPoint) const {
    return perRight * totals.right + tallyPoints(totals) - perHelp * totals.helps - timeCost(totals, secondsPerPoint);
}

double PointsRule::score(const Totals& totals, double secondsPerPoint, double startPoints) const {
    if (summing == Summing::StartPlusPoints) return startPoints + points(totals, secondsPerPoint);
    return startPoints + perRight * totals.right + tallyPoints(totals) - timeCost(totals, secondsPerPoint) -
           perHelp * totals.helps;
}

double PointsRule::halfScore(const Totals& half, double secondsPerPoint, double startPoints) const {
    if (summing == Summing::StartPlusPoints) return startPoints / 2 + points(half, secondsPerPoint);
    return score(half, secondsPerPoint, startPoints) - startPoints / 2;
}

void describeRun(Session& session, const ResultPlan& plan, const RunFacts& facts) {
    using formats::RunState;
    GeneralResultRecord& general = record(session).general;
    general.definitionRecord = facts.definition.value_or(plan.definition);
    noteFeedback(session, plan.feedback | facts.feedback);
    general.feedbackWord |= (plan.feedbackAlways | facts.feedbackAlways).word();
    PlannedRun run{
        .plan = plan,
        .listFlags = base::Flags<formats::ListFlag>((plan.lists | facts.lists).word() & ~facts.withoutLists.word()),
        .modeWord = facts.modeWord,
        .offered = plan.offered | facts.offered,
        .used = plan.used | facts.used,
        .variantLetter = facts.variantLetter,
        .offeredByTaskForm = facts.offeredByTaskForm,
        .secondsPerPoint = facts.secondsPerPoint,
        .startPoints = facts.startPoints,
        .answersPerTask = facts.answersPerTask.value_or(plan.answersPerTask)};
    if (run.plan.points && facts.pointsPerHelp) run.plan.points->perHelp = *facts.pointsPerHelp;
    if (plan.input == Input::MouseOrKeys) run.offered.set(RunState::MouseOrKeys);
    if (plan.input == Input::Mouse) run.offered.set(RunState::Mouse);
    if (facts.adaptive) {
        run.listFlags.set(formats::ListFlag::LevelText);
        run.offered.set(RunState::Adaptive);
        run.used.set(RunState::Adaptive);
        record(session).lists.levelText = "";
    }
    if (facts.helpText) record(session).lists.helpText.emplace();
    record(session).plan = std::make_unique<PlannedRun>(run);
    reachStep(session, RecordStep::Start);
    reachStep(session, RecordStep::Described);
}

void reachStep(Session& session, RecordStep step) {
    if (!record(session).plan) return;
    const PlannedRun& run = *record(session).plan;
    const RecordSteps& noted = run.plan.noted;
    GeneralResultRecord& general = record(session).general;
    if (noted.lists == step) general.listFlags = run.listFlags;
    if (noted.modeWord == step) general.modeWord = run.modeWord;
    if (noted.variantLetter == step && run.variantLetter) general.variantLetter = *run.variantLetter;
    if (noted.states == step) {
        general.stateWord1 = general.stateWord1 | run.offered;
        general.stateWord2 = general.stateWord2 | run.used;
    }
    if (step == RecordStep::TaskForm) general.stateWord1 = general.stateWord1 | run.offeredByTaskForm;
}

void noteLists(Session& session, base::Flags<formats::ListFlag> lists) {
    record(session).general.listFlags = lists;
}

void endRun(Session& session, const Ending& ending) {
    Results& results = record(session);
    GeneralResultRecord& general = results.general;
    const PlannedRun& run = *results.plan;
    const ResultPlan& plan = run.plan;
    general.resultState = plan.lines;
    if (const Tally* tally = ending.tally) {
        tally->store(general, run.answersPerTask);
        const Totals& all = tally->all();
        if (plan.shortRunIsSecondHalf && tally->halfTask() == 0 && all.tasks > 0) {
            general.secondHalfTime = std::min(all.seconds / (all.tasks * run.answersPerTask), longestStoredTime);
        }
        if (plan.points) storePoints(general, *plan.points, *tally, run, ending.startPoints);
        if (plan.meanPoints) {
            tally->storeMeanPoints(general);
            if (plan.shortRunIsSecondHalf && tally->halfTask() == 0 && all.tasks > 0) {
                general.secondHalfScore = general.score;
            }
        }
    }
    Legend legend(general);
    if (ending.legend) ending.legend(legend);
    if (!ending.feedbackLines.empty()) {
        writeFeedbackFile(session, ending.feedbackLines);
        general.resultState.set(formats::ResultLine::FeedbackFile);
    }
    if (ending.taskNo) {
        general.taskNo = *ending.taskNo;
    } else if (ending.tasksDone) {
        general.taskNo = *ending.tasksDone + 1;
    }
    if (ending.tasksDone) return writeRdatOk(session, *ending.tasksDone);
    writeRdatOk(session);
}

double storedSeconds(const Session& session, double seconds) {
    const bool single = record(session).plan && record(session).plan->plan.seconds == StoredSeconds::Single;
    return single ? static_cast<float>(seconds) : seconds;
}

double runningScore(const Session& session, const Totals& totals) {
    const PlannedRun& run = *record(session).plan;
    const PointsRule& rule = run.plan.points.value();
    return rule.score(totals, run.secondsPerPoint, run.startPoints.value_or(rule.start));
}

double runningScore(const Session& session, const Tally& tally) {
    const PlannedRun& run = *record(session).plan;
    const PointsRule& rule = run.plan.points.value();
    const auto halves = tally.halves();
    if (rule.halves != PointsRule::Halves::Sum || !halves) return runningScore(session, tally.all());
    const double start = run.startPoints.value_or(rule.start);
    return rule.halfScore(halves->first, run.secondsPerPoint, start) +
           rule.halfScore(halves->second, run.secondsPerPoint, start);
}

}  // namespace runtime
