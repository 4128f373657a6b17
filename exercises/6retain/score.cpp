#include "exercises/6retain/score.h"

#include "base/number.h"
#include "runtime/results.h"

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

void describeRun(runtime::Session& session, const Parameters& parameters) {
    using enum formats::Feedback;
    using formats::ResultLine;
    constexpr base::Flags applied{SuccessSound, WarningSound, Praise, ErrorText, Solution, FinalResult};

    formats::GeneralResultRecord& general = session.results.general;
    general.resultState = {ResultLine::Heading, ResultLine::NameOfMeasure, ResultLine::Praise, ResultLine::RightOfTotal,
                           ResultLine::Score};
    runtime::noteFeedback(session, applied);
    general.modeWord = parameters.modeWord.word();
    general.definitionRecord = runtime::percentRightDefinition;
    if (parameters.has(Mode::SumsInPause)) general[rightSumsInPauses] = 0;
    if (parameters.modeWord.hasAny({Mode::Patterns, Mode::Figures, Mode::Pictures, Mode::FirstFieldOnly})) {
        general.stateWord1.set(formats::RunState::Variants);
    }
}

void finishRun(runtime::Session& session, const Material& material, const Score& score) {
    const Parameters& parameters = material.parameters;
    const int tasks = session.phase.taskCount;
    const int packs = material.task == Task::Packs ? tasks : 0;
    const int items = packs > 0 ? packs * parameters.packSize() : tasks;
    const int frames = static_cast<int>(material.frames.size());

    formats::GeneralResultRecord& general = session.results.general;
    general.rightCount = score.rightItems + score.rightFrames;
    general.wrongCount = items + frames - general.rightCount;
    general.score = percent(general.rightCount, items + frames);
    general[itemsPresented] = items;
    general[noteFacts] = parameters.frameRows;
    if (items > 0) general[itemsPercentRight] = percent(score.rightItems, items);
    if (frames > 0) general[notePercentRight] = percent(score.rightFrames, frames);
    if (parameters.has(Mode::SumsInPause)) general[rightSumsInPauses] = score.rightSums;

    // The two values that other exercises fill with times describe the difficulty here.
    if (parameters.has(Mode::DrawWithRepeats)) {
        general.firstHalfTime = parameters.showSeconds;
    } else {
        general.firstHalfTime = meanChoices(score, packs, parameters.packSize()).value_or(formats::notMeasuredReal);
        general.secondHalfTime = parameters.pauseSeconds;
    }
    runtime::writeRdatOk(session);
}

void finishWordList(runtime::Session& session, const Parameters& parameters, const WordRecall& recall) {
    const int words = session.phase.taskCount;
    formats::GeneralResultRecord& general = session.results.general;
    general.rightCount = recall.rightCount;
    general.wrongCount = words - recall.rightCount;
    general.score = general[itemsPercentRight] = percent(recall.rightCount, words);
    general[extraLetters] = recall.extraLetters;
    general[itemsPresented] = words;
    general[noteFacts] = 0;
    general.secondHalfTime = parameters.pauseSeconds;
    session.phase.taskNo = words + 1;
    runtime::writeRdatOk(session);
}

}  // namespace retain
