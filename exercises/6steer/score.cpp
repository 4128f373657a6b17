#include "exercises/6steer/score.h"

#include "base/number.h"

namespace steer {
namespace {

using formats::Feedback;
using formats::ListFlag;

/// The mean of the two halves; a half that has no task is not measured and leaves the other alone.
double meanOfHalves(std::optional<double> first, std::optional<double> second, double notMeasured) {
    if (first && second) return (*first + *second) / 2;
    return first ? *first : second.value_or(notMeasured);
}

std::optional<double> per(double sum, double count) {
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

}  // namespace

runtime::RunFacts runFacts(const runtime::Session& session, const Parameters& parameters) {
    runtime::RunFacts facts{.modeWord = parameters.options.word(), .variantLetter = "V"};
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
    const auto firstProgress = per(outcome.first.sum, outcome.first.tasks);
    const auto secondProgress = per(outcome.second.sum, outcome.second.tasks);
    const auto firstTime = per(outcome.first.seconds, outcome.first.tasks);
    const auto secondTime = per(outcome.second.seconds, outcome.second.tasks);
    legend.setScore(meanOfHalves(firstProgress, secondProgress, formats::notMeasured));
    legend.setHalfScores(firstProgress.value_or(formats::notMeasured), secondProgress.value_or(formats::notMeasured));
    legend.setMeanTime(meanOfHalves(firstTime, secondTime, formats::notMeasured));
    legend.setHalfTimes(firstTime.value_or(formats::notMeasuredReal), secondTime.value_or(formats::notMeasuredReal));
    if (outcome.first.tasks + outcome.second.tasks > 0) legend.set(courseWidth, base::toInt16(outcome.width));
    if (!parameters.pointerMode) legend.set(secondsPerStep, outcome.tickSeconds);
    if (parameters.levelMode) legend.setLevel(outcome.level);
}

void storeTarget(runtime::Legend& legend, const Parameters& parameters, const TargetOutcome& outcome) {
    const double samples = parameters.samplesPerTask;
    const auto first = per(outcome.first.sum, outcome.first.tasks * samples);
    const auto second = per(outcome.second.sum, outcome.second.tasks * samples);
    const auto all =
        per(outcome.first.sum + outcome.second.sum, (outcome.first.tasks + outcome.second.tasks) * samples);
    legend.setScore(all.value_or(formats::notMeasured));
    legend.setHalfScores(first.value_or(formats::notMeasured), second.value_or(formats::notMeasured));
    if (parameters.pathMode != PathMode::Never) legend.setHelpCount(outcome.previews);
    legend.setHalfTimes(formats::notMeasuredReal, parameters.targetSwing);
    legend.set(secondsPerStep, parameters.tickSeconds);
}

}  // namespace steer
