#include "exercises/6gallery/score.h"

#include <algorithm>

#include "exercises/6gallery/archive.h"
#include "runtime/results.h"

namespace gallery {
namespace {

using formats::GeneralResultRecord;

/// This program's meaning for that bit of the state word.
constexpr formats::RunState showsPictures = formats::RunState::Variants;

double percent(int part, int whole) {
    return whole > 0 ? part * 100.0 / whole : 0;
}

/// The mean length of the lists from which answers were chosen, if there were any.
void storeListLength(GeneralResultRecord& general, const Material& material) {
    const Parameters& parameters = material.parameters;
    const bool namesListed = parameters.mode == Mode::Archive && !parameters.has(Option::TypedRecall);
    const int nameLists = namesListed ? material.taskCount() : 0;
    const int frameLists = parameters.has(Option::TypedFrames) ? 0 : static_cast<int>(material.frames.size());
    if (nameLists + frameLists == 0) return;
    const double rows = nameLists * choiceRows(nameLists) + frameLists * parameters.frameColumns;
    general.firstHalfTime = rows / (nameLists + frameLists);
}

void storeConditions(GeneralResultRecord& general, const Material& material) {
    const Parameters& parameters = material.parameters;
    general[frameWords] = parameters.frameRows;
    if (parameters.mode == Mode::RandomSequence) {
        general.firstHalfTime = parameters.showTime;
    } else {
        storeListLength(general, material);
        general.secondHalfTime = parameters.pauseTime;
    }
}

void storeScores(GeneralResultRecord& general, const Material& material, const std::vector<int>& outcomes) {
    const int frames = static_cast<int>(material.frames.size());
    const auto firstFrame = outcomes.begin() + material.taskCount();
    const int rightItems = static_cast<int>(std::count(outcomes.begin(), firstFrame, 1));
    const int rightFrames = static_cast<int>(std::count(firstFrame, outcomes.end(), 1));
    const int items = material.taskCount() * (material.parameters.level() + 1);

    general[mainItems] = items;
    general.rightCount = rightItems + rightFrames;
    general.wrongCount = items + frames - general.rightCount;
    general.score = percent(general.rightCount, items + frames);
    if (items > 0) general[mainPercentRight] = percent(rightItems, items);
    if (frames > 0) general[framePercentRight] = percent(rightFrames, frames);
}

}  // namespace

void describeRun(runtime::Session& session, const Parameters& parameters) {
    using enum formats::Feedback;
    constexpr base::Flags feedbackNoted{SuccessSound, WarningSound, Praise, ErrorText, Solution, FinalResult};
    const bool itemsListed = parameters.mode == Mode::Archive || parameters.mode == Mode::RandomSequence;

    base::Flags<Option> options = parameters.options;
    if (itemsListed) options.set(Option::NoLevels);
    if (parameters.mode == Mode::Archive || parameters.mode == Mode::Levels) options.set(Option::ArchiveOrLevels);

    GeneralResultRecord& general = session.results.general;
    general.modeWord = options.word();
    general.definitionRecord = runtime::percentRightDefinition;
    runtime::noteFeedback(session, feedbackNoted);
    general.listFlags = {formats::ListFlag::Values};
    general.listFlags.set(formats::ListFlag::Items, itemsListed);
    general.stateWord1.set(showsPictures,
                           options.hasAny({Option::Blocks, Option::Orbits, Option::Vectors, Option::Bitmaps}));
    if (parameters.has(Option::SumsInPause)) general[sumsInPause] = 0;
}

void writeResult(runtime::Session& session, const Material& material) {
    using enum formats::ResultLine;
    GeneralResultRecord& general = session.results.general;
    const std::vector<int>& outcomes = session.results.lists.values;
    const int tasksDone = static_cast<int>(outcomes.size());
    storeScores(general, material, outcomes);
    storeConditions(general, material);
    general.taskNo = tasksDone + 1;
    general.resultState = {Heading, NameOfMeasure, Praise, RightOfTotal, Score};
    runtime::writeRdatOk(session, tasksDone);
}

}  // namespace gallery
