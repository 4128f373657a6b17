#include "exercises/6gallery/score.h"

#include "exercises/6gallery/archive.h"
#include "runtime/run/result_plan.h"

namespace gallery {

/// The score is the per cent of right answers, to the pictures and the frames together.
constexpr runtime::ResultPlan resultPlan = runtime::percentRightPlan;

namespace {

/// This program's meaning for that bit of the state word.
constexpr formats::RunState showsPictures = formats::RunState::Variants;

double percent(int part, int whole) {
    return whole > 0 ? part * 100.0 / whole : 0;
}

/// The mean length of the lists from which answers were chosen, if there were any.
std::optional<double> meanListLength(const Material& material) {
    const Parameters& parameters = material.parameters;
    const bool namesListed = parameters.mode == Mode::Archive && !parameters.has(Option::TypedRecall);
    const int nameLists = namesListed ? material.taskCount() : 0;
    const int frameLists = parameters.has(Option::TypedFrames) ? 0 : static_cast<int>(material.frames.size());
    if (nameLists + frameLists == 0) return std::nullopt;
    const double rows = nameLists * choiceRows(nameLists) + frameLists * parameters.frameColumns;
    return rows / (nameLists + frameLists);
}

void storeConditions(runtime::Legend& legend, const Material& material) {
    const Parameters& parameters = material.parameters;
    legend.set(frameWords, parameters.frameRows);
    double firstHalfTime = legend.stored().firstHalfTime;
    double secondHalfTime = legend.stored().secondHalfTime;
    if (parameters.mode == Mode::RandomSequence) {
        firstHalfTime = parameters.showTime;
    } else {
        firstHalfTime = meanListLength(material).value_or(firstHalfTime);
        secondHalfTime = parameters.pauseTime;
    }
    legend.setHalfTimes(firstHalfTime, secondHalfTime);
}

void storeScores(runtime::Legend& legend, const Material& material, const Outcome& outcome) {
    const int frames = static_cast<int>(material.frames.size());
    const int items = material.taskCount() * (material.parameters.level() + 1);
    const int right = outcome.rightItems + outcome.rightFrames;

    legend.set(mainItems, items);
    legend.setCounts(right, items + frames - right);
    legend.setScore(percent(right, items + frames));
    if (items > 0) legend.set(mainPercentRight, percent(outcome.rightItems, items));
    if (frames > 0) legend.set(framePercentRight, percent(outcome.rightFrames, frames));
}

}  // namespace

int modeWord(const Parameters& parameters) {
    base::Flags<Option> options = parameters.options;
    if (parameters.mode == Mode::Archive || parameters.mode == Mode::RandomSequence) options.set(Option::NoLevels);
    if (parameters.mode == Mode::Archive || parameters.mode == Mode::Levels) options.set(Option::ArchiveOrLevels);
    return options.word();
}

runtime::RunFacts runFacts(const Parameters& parameters) {
    const bool itemsListed = parameters.mode == Mode::Archive || parameters.mode == Mode::RandomSequence;
    const bool pictures = parameters.options.hasAny({Option::Blocks, Option::Orbits, Option::Vectors, Option::Bitmaps});
    runtime::RunFacts facts{.modeWord = modeWord(parameters)};
    facts.lists.set(formats::ListFlag::Items, itemsListed);
    facts.offered.set(showsPictures, pictures);
    return facts;
}

base::Flags<formats::ListFlag> listsOfTasks(const Material& material) {
    base::Flags<formats::ListFlag> lists = resultPlan.lists;
    lists.set(formats::ListFlag::Items, material.taskCount() > 0);
    return lists;
}

runtime::Ending ending(const Material& material, const Outcome& outcome) {
    const int tasksDone = material.taskCount() + static_cast<int>(material.frames.size());
    return {.legend =
                [&material, outcome](runtime::Legend& legend) {
                    storeScores(legend, material, outcome);
                    storeConditions(legend, material);
                    if (material.parameters.has(Option::SumsInPause)) legend.set(sumsInPause, outcome.rightSums);
                },
            .tasksDone = tasksDone};
}

}  // namespace gallery
