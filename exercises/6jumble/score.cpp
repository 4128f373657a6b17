#include "exercises/6jumble/score.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "runtime/form/fitting.h"
#include "runtime/run/answer.h"
#include "runtime/run/feedback.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/session.h"
#include "runtime/run/texts.h"

namespace jumble {
namespace {

/// The feedback that the tasks can give.
constexpr base::Flags<formats::Feedback> givenFeedback{
    formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
    formats::Feedback::ErrorText,    formats::Feedback::Solution,     formats::Feedback::AnswerTime,
    formats::Feedback::Score,        formats::Feedback::FinalResult,  formats::Feedback::FinalComparison};

/// Each half starts with 50 points and gains 20 for a task fully right; every `secondsPerPoint` seconds cost one, and
/// so does each help step's price. The run's score is the sum of the halves'.
constexpr runtime::PointsRule characterPoints{
    .start = 100, .perPoint = 0.2, .perHelp = 2, .halves = runtime::PointsRule::Halves::Sum};
constexpr runtime::PointsRule textPoints{
    .start = 100, .perRight = 20, .perHelp = 1, .halves = runtime::PointsRule::Halves::Sum};

}  // namespace

/// The single-character and field tasks: the tally's points are the per cent of a task right, its helps the F1 steps.
constexpr runtime::ResultPlan characterPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::HelpText},
    .feedback = givenFeedback,
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::MeanTime, formats::ResultLine::HelpCountOtherWording, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .points = characterPoints,
    .shortRunIsSecondHalf = true,
};

/// The field task notes its lists and its mark in the option word only once its form loads.
constexpr runtime::ResultPlan fieldPlan = [] {
    runtime::ResultPlan plan = characterPlan;
    plan.noted = {.lists = runtime::RecordStep::TaskForm, .modeWord = runtime::RecordStep::TaskForm};
    return plan;
}();

/// The text task: a task is right when its whole order is; its helps are the clicks beyond the number of lines.
constexpr runtime::ResultPlan textPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = givenFeedback,
    .feedbackAlways = {formats::Feedback::Solution},
    .offered = {formats::RunState::Mouse},
    .used = {formats::RunState::Mouse},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::MeanTime, formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .points = textPoints,
    .shortRunIsSecondHalf = true,
    // The text task joins its entries to the list as strings, without the blank of a number's text.
    .listLine = formats::ListLine{.values = formats::ItemForm::Joined,
                                  .times = formats::ItemForm::Joined,
                                  .items = formats::ItemForm::Joined},
};

namespace {

using formats::notMeasured;
using runtime::Totals;

/// A run of one task has no first half; its task is the second half's, and the first counts as its 50 points.
runtime::Tally::Halves halvesOf(const runtime::Tally& tally) {
    if (const auto halves = tally.halves()) return *halves;
    return {.first = {.tasks = 0}, .second = tally.all()};
}

double meanOf(double sum, int tasks) {
    return sum / tasks;
}

/// The usual values that both kinds of task give their own meaning. `percent` is what a part of the run came to. The
/// scores and the halves' mean times are the tally's; a run of one task is all second half.
void storeHalves(runtime::Legend& legend, const runtime::Tally& tally, double (*percent)(const Totals&)) {
    const auto [first, second] = halvesOf(tally);
    const double secondTime = meanOf(second.seconds, second.tasks);
    legend.set(secondHalfPercent, base::toInt(percent(second)));
    // The run's mean time is that of the halves' means, not of its tasks.
    if (first.tasks > 0) {
        legend.set(firstHalfPercent, base::toInt(percent(first)));
        legend.setMeanTime(std::min((meanOf(first.seconds, first.tasks) + secondTime) / 2, runtime::longestStoredTime));
    } else {
        legend.setMeanTime(std::min(secondTime, runtime::longestStoredTime));
    }
    legend.setTimePerRight(notMeasured);
}

double meanPercent(const Totals& totals) {
    return meanOf(totals.points, totals.tasks);
}

double percentOfRightTasks(const Totals& totals) {
    return meanOf(totals.right * 100.0, totals.tasks);
}

}  // namespace

void storeCharacterLegend(runtime::Legend& legend, const runtime::Tally& tally, const Counts& counts) {
    storeHalves(legend, tally, meanPercent);
    const Totals& all = tally.all();
    legend.setCounts(base::toInt(meanPercent(all)), counts.actions);
    legend.setFirstHalfWrong(tally.halves() ? counts.firstHalfActions : notMeasured);
    legend.setHelpCount(counts.helpEnabled ? all.helps : notMeasured);
}

void storeTextLegend(runtime::Legend& legend, const runtime::Tally& tally) {
    storeHalves(legend, tally, percentOfRightTasks);
    const Totals& all = tally.all();
    legend.setCounts(base::toInt(percentOfRightTasks(all)), all.helps);
    legend.setFirstHalfWrong(tally.halves() ? tally.halves()->first.helps : notMeasured);
}

std::vector<std::string> feedbackLines(const Parameters& parameters, const runtime::Tally& tally) {
    const Totals& all = tally.all();
    if (parameters.kind != Kind::TextLines)
        return {runtime::fillIn(parameters.texts[Text::FeedbackLine], base::str(base::toInt(meanPercent(all))))};
    return {runtime::fillIn(parameters.texts[Text::FeedbackLine], base::str(base::toInt(percentOfRightTasks(all)))),
            runtime::fillIn(parameters.texts[Text::ClicksLine], base::str(all.helps))};
}

double bookCharacterTask(runtime::Session& session, Counts& counts, double percent, int helpUses,
                         const std::function<double(const runtime::Answer&)>& answer) {
    const double seconds = answer({.right = percent >= 100,
                                   .value = base::toInt(percent),
                                   .points = percent,
                                   .helps = helpUses,
                                   .helpMark = runtime::digitChar(helpUses, counts.helpEnabled)});
    if (percent >= 100) runtime::playSuccessIfWanted(session);
    if (percent == 0) runtime::playWarnIfWanted(session);
    if (session.phase.taskNo == runtime::halfTask(session.phase.taskCount)) counts.firstHalfActions = counts.actions;
    return seconds;
}

void showCharacterResultLines(const runtime::Session& session, double seconds, const runtime::Tally& tally,
                              platform::Label& time, platform::Label& score, const platform::Font& font) {
    using formats::Feedback;
    const formats::PrbTexts& texts = session.texts;
    if (session.has(Feedback::AnswerTime)) {
        runtime::setFittedText(
            time, base::trim(texts.timeLead) + " " + runtime::roundText(seconds, 2) + " " + base::trim(texts.timeUnit),
            font);
        time.show();
    }
    if (session.has(Feedback::Score)) {
        const double points = runtime::runningScore(session, tally.all());
        runtime::setFittedText(
            score,
            base::trim(texts.scoreLead) + " " + runtime::roundText(points, 2) + " " + base::trim(texts.scoreUnit) + ".",
            font);
        score.show();
    }
}

}  // namespace jumble
