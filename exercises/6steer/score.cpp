#include "exercises/6steer/score.h"

#include <utility>

#include "base/number.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/tally.h"

namespace steer {
namespace {

using formats::Feedback;
using formats::ListFlag;

}  // namespace

runtime::RunFacts runFacts(const runtime::Session& session, const Parameters& parameters) {
    runtime::RunFacts facts{.modeWord = parameters.options.word()};
    if (parameters.targetTask()) {
        facts.definition = 26;
        facts.lists = {ListFlag::Times, ListFlag::HelpText};
        facts.helpText = true;
        facts.feedback = {Feedback::FinalResult, Feedback::FinalComparison};
        if (session.has(Feedback::Praise) || session.has(Feedback::ErrorText) || session.has(Feedback::Solution)) {
            facts.feedbackAlways = {Feedback::Praise, Feedback::ErrorText};
        }
        if (parameters.pathMode != PathMode::Never) facts.offered = {formats::RunState::Help};
        if (parameters.pathMode == PathMode::Always) facts.used = {formats::RunState::Help};
        return facts;
    }
    facts.definition = 7;
    facts.lists = {ListFlag::Values};
    facts.feedback = {Feedback::SuccessSound, Feedback::FinalResult, Feedback::FinalComparison};
    if (parameters.pointerMode) {
        facts.lists.set(ListFlag::Times);
        facts.feedback.set(Feedback::AnswerTime);
    }
    facts.feedbackAlways = {Feedback::Praise, Feedback::ErrorText};
    facts.adaptive = parameters.levelMode;
    return facts;
}

namespace {

/// The first and the second half of a run; a run too short for a first half is all second half.
std::pair<runtime::Totals, runtime::Totals> halvesOf(const runtime::Tally& tally) {
    if (const auto halves = tally.halves()) return {halves->first, halves->second};
    if (tally.halfTask() == 0) return {runtime::Totals{.tasks = 0}, tally.all()};
    return {tally.all(), runtime::Totals{.tasks = 0}};
}

}  // namespace

// The raft's scores and times are the means of the two halves' means, and it counts no right or wrong answers: the
// tally's usual counts and means would say something else.
void storeRaft(runtime::Legend& legend, const Parameters& parameters, const RaftOutcome& outcome) {
    const auto [first, second] = halvesOf(outcome.tally);
    const auto firstProgress = runtime::meanOver(first.points, first.tasks);
    const auto secondProgress = runtime::meanOver(second.points, second.tasks);
    const auto firstTime = runtime::meanOver(first.seconds, first.tasks);
    const auto secondTime = runtime::meanOver(second.seconds, second.tasks);
    legend.setScore(runtime::meanOfHalves(firstProgress, secondProgress).value_or(formats::notMeasured));
    legend.setHalfScores(firstProgress.value_or(formats::notMeasured), secondProgress.value_or(formats::notMeasured));
    legend.setMeanTime(runtime::meanOfHalves(firstTime, secondTime).value_or(formats::notMeasured));
    legend.setHalfTimes(firstTime.value_or(formats::notMeasuredReal), secondTime.value_or(formats::notMeasuredReal));
    if (outcome.tally.all().tasks > 0) legend.set(courseWidth, base::toInt16(outcome.width));
    if (!parameters.pointerMode) legend.set(secondsPerStep, outcome.tickSeconds);
    if (parameters.levelMode) legend.setLevel(outcome.level);
}

// The target's score is a mean over samples, and its values 4 and 13 to 14 hold no times: value 14 is the target's
// swing, as the alternative's line spells it.
void storeTarget(runtime::Legend& legend, const Parameters& parameters, const TargetOutcome& outcome) {
    const double samples = parameters.samplesPerTask;
    const auto [firstHalf, secondHalf] = halvesOf(outcome.tally);
    const runtime::Totals& all = outcome.tally.all();
    const auto first = runtime::meanOver(firstHalf.points, firstHalf.tasks * samples);
    const auto second = runtime::meanOver(secondHalf.points, secondHalf.tasks * samples);
    legend.setScore(runtime::meanOver(all.points, all.tasks * samples).value_or(formats::notMeasured));
    legend.setHalfScores(first.value_or(formats::notMeasured), second.value_or(formats::notMeasured));
    if (parameters.pathMode != PathMode::Never) legend.setHelpCount(outcome.previews);
    legend.setHalfTimes(formats::notMeasuredReal, parameters.targetSwing);
    legend.setSecondHalfTimeText(parameters.targetSwingText);
    legend.set(secondsPerStep, parameters.tickSeconds);
}

}  // namespace steer
