#include "exercises/6retain/score.h"

#include "base/number.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/session.h"

namespace retain {
namespace {

/// Results keep seven digits.
double stored(double value) {
    return base::val(base::str(static_cast<float>(value)));
}

double percent(int right, int total) {
    return stored(right * 100.0 / total);
}

/// The mean number of choices on a screen. A pack counts with the share of the cells that it takes.
std::optional<double> meanChoices(const Score& score, int packs, int packSize) {
    const int screens = score.recallCount + packs;
    if (screens == 0) return std::nullopt;
    return stored((score.choicesTotal + packs * packSize / 12.0) / screens);
}

}  // namespace

runtime::RunFacts runFacts(const Parameters& parameters) {
    runtime::RunFacts facts{.modeWord = parameters.modeWord.word()};
    if (parameters.modeWord.hasAny({Mode::Patterns, Mode::Figures, Mode::Pictures, Mode::FirstFieldOnly})) {
        facts.offered = {formats::RunState::Variants};
    }
    return facts;
}

void storeLegend(runtime::Legend& legend, const runtime::Session& session, const Material& material, const Score& score,
                 const runtime::Tally& tally) {
    const Parameters& parameters = material.parameters;
    const int tasks = session.phase.taskCount;
    const int packs = material.task == Task::Packs ? tasks : 0;
    const int items = packs > 0 ? packs * parameters.packSize() : tasks;
    const int frames = static_cast<int>(material.frames.size());

    const int rightInTasks = static_cast<int>(tally.all().counts[rightItems]);
    const int right = rightInTasks + score.rightFrames;
    legend.setCounts(right, items + frames - right);
    legend.setScore(percent(right, items + frames));
    legend.set(itemsPresented, items);
    legend.set(noteFacts, parameters.frameRows);
    if (items > 0) legend.set(itemsPercentRight, percent(rightInTasks, items));
    if (frames > 0) legend.set(notePercentRight, percent(score.rightFrames, frames));
    if (parameters.has(Mode::SumsInPause)) legend.set(rightSumsInPauses, score.rightSums);
    if (packs > 0 && session.has(formats::RunMode::Adaptive)) legend.setLevel(score.passedPacks);

    // The two values that other exercises fill with times describe the difficulty here.
    if (parameters.has(Mode::DrawWithRepeats)) {
        legend.setHalfTimes(parameters.showSeconds, legend.stored().secondHalfTime);
    } else {
        legend.setHalfTimes(meanChoices(score, packs, parameters.packSize()).value_or(formats::notMeasuredReal),
                            parameters.pauseSeconds);
    }
}

void storeWordLegend(runtime::Legend& legend, const runtime::Session& session, const Parameters& parameters,
                     const WordRecall& recall) {
    const int words = session.phase.taskCount;
    const double percentRight = percent(recall.rightCount, words);
    legend.setCounts(recall.rightCount, words - recall.rightCount);
    legend.setScore(percentRight);
    legend.set(itemsPercentRight, percentRight);
    legend.set(extraLetters, recall.extraLetters);
    legend.set(itemsPresented, words);
    legend.set(noteFacts, 0);
    // A word list has no pause in which to do sums, but the option word may still ask for them.
    if (parameters.has(Mode::SumsInPause)) legend.set(rightSumsInPauses, 0);
    legend.setHalfTimes(legend.stored().firstHalfTime, parameters.pauseSeconds);
}

}  // namespace retain
