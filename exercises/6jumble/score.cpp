#include "exercises/6jumble/score.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "runtime/feedback.h"
#include "runtime/fitting.h"
#include "runtime/session.h"
#include "runtime/texts.h"

namespace jumble {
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
