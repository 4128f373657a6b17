#include "exercises/6steer/score.h"

#include "base/number.h"
#include "runtime/tally.h"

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

void storeRaft(runtime::Legend& legend, const Parameters& parameters, const RaftOutcome& outcome) {
    const auto firstProgress = runtime::meanOver(outcome.first.sum, outcome.first.tasks);
    const auto secondProgress = runtime::meanOver(outcome.second.sum, outcome.second.tasks);
    const auto firstTime = runtime::meanOver(outcome.first.seconds, outcome.first.tasks);
    const auto secondTime = runtime::meanOver(outcome.second.seconds, outcome.second.tasks);
    legend.setScore(runtime::meanOfHalves(firstProgress, secondProgress).value_or(formats::notMeasured));
    legend.setHalfScores(firstProgress.value_or(formats::notMeasured), secondProgress.value_or(formats::notMeasured));
    legend.setMeanTime(runtime::meanOfHalves(firstTime, secondTime).value_or(formats::notMeasured));
    legend.setHalfTimes(firstTime.value_or(formats::notMeasuredReal), secondTime.value_or(formats::notMeasuredReal));
    if (outcome.first.tasks + outcome.second.tasks > 0) legend.set(courseWidth, base::toInt16(outcome.width));
    if (!parameters.pointerMode) legend.set(secondsPerStep, outcome.tickSeconds);
    if (parameters.levelMode) legend.setLevel(outcome.level);
}

void storeTarget(runtime::Legend& legend, const Parameters& parameters, const TargetOutcome& outcome) {
    const double samples = parameters.samplesPerTask;
    const auto first = runtime::meanOver(outcome.first.sum, outcome.first.tasks * samples);
    const auto second = runtime::meanOver(outcome.second.sum, outcome.second.tasks * samples);
    const auto all = runtime::meanOver(outcome.first.sum + outcome.second.sum,
                                       (outcome.first.tasks + outcome.second.tasks) * samples);
    legend.setScore(all.value_or(formats::notMeasured));
    legend.setHalfScores(first.value_or(formats::notMeasured), second.value_or(formats::notMeasured));
    if (parameters.pathMode != PathMode::Never) legend.setHelpCount(outcome.previews);
    legend.setHalfTimes(formats::notMeasuredReal, parameters.targetSwing);
    legend.set(secondsPerStep, parameters.tickSeconds);
}

}  // namespace steer
