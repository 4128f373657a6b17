// Memorising: packs of pictures, words or patterns, single patterns, strings and figures, and word lists.

#include "exercises/6retain/forms.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

namespace retain {
namespace {

/// The score is the per cent of right answers, which the legend works out: items and frames count alike, and a task
/// of a pack holds several items.
constexpr runtime::ResultPlan resultPlan = runtime::percentRightPlan;

using runtime::Session;

constexpr runtime::Profile profile{
    .logId = "6retain",
    .offer = runtime::Offer::Practice,
    .startUp = {.blankAfterSolutionLead = true},
    .errors = {.form = {.load = "module1:form_retain", .paint = "formreta:paint"},
               .reading = {.pictureSet = "module1:fnxfile$"}},
    // The passes of an adaptive run of packs, a digit each, end the line without a comma.
    .results = {.countSentinel = formats::notMeasuredReal,
                .layout = {.lists = {.level = {.atEnd = ""}}},
                .emptyLineBeforeCancel = true,
                .listsAtStart = {formats::ListFlag::Values}},
    .start = {.continueOnRelease = true},
    .dialect = vec::dialects::memorise,
    .loader = vec::loaders::memorise,
};

/// A word list, its variant, and the words of that variant.
struct WordRun {
    WordFile list;
    int variants = 0;
    std::vector<Word> words = {};
    bool practised = false;
};

/// The alternative's parameters, and what its item files hold. The run is described before those are read, so that a
/// fault in them leaves a cancel record that names the alternative.
struct Setup {
    explicit Setup(Session& session)
        : file(runtime::openExerciseFile(session)), parameters(readParameters(session, file.fields)) {}

    runtime::ExerciseFile file;
    const Parameters parameters;
    /// One of these two.
    std::optional<Material> material = {};
    std::optional<WordRun> wordRun = {};
};

/// A word list's outcome is its recall, that of other alternatives the tally of their tasks beside the score of the
/// frames and pauses.
struct Outcome {
    runtime::Tally tasks{0};
    Score score;
    WordRecall recall;
};

void loadWordList(Session& session, Setup& setup) {
    const runtime::Place place(session, "formretx:load", session.whereabouts.file);
    WordFile list = readWordFile(session, setup.parameters, setup.file.fields);
    const int variants = runtime::countVariants(session, list.wordTotal);
    session.palette.useIndexes(setup.file.texts.fromEnd(setup.parameters.colourLineIndex));
    setup.wordRun = WordRun{.list = std::move(list), .variants = variants};
}

runtime::Tally playTasks(Session& session, const Material& material, Score& score) {
    switch (material.task) {
        case Task::Packs:
            return playPacks(session, material, score);
        case Task::Figures:
            return playFigures(session, material, score);
        case Task::Patterns:
            return playPatterns(session, material, score);
        case Task::Strings:
            return playStrings(session, material, score);
        case Task::FramesOnly:
            score.rightSums = runtime::showPause(session, material.pause(session));
    }
    return runtime::Tally(0);
}

/// The frames come before the first task and are asked for after the last.
Outcome playItems(Session& session, const Material& material) {
    const Parameters& parameters = material.parameters;
    const platform::Colour ink = session.palette[material.slots.text];
    if (parameters.has(Mode::Frames))
        runtime::showFrames(session, material.frames, material.texts[Text::Memorise], ink);

    Outcome outcome;
    Score& score = outcome.score;
    outcome.tasks = playTasks(session, material, score);
    const bool typed = parameters.has(Mode::TypedFrames);
    score.rightFrames = runtime::recallFrames(session, material.frames, {.ink = ink, .typed = typed});
    if (!typed) score.countChoices(static_cast<int>(material.frames.size()), parameters.frameColumns);
    return outcome;
}

/// The practice has words of its own. The counted words follow it at once, since its result screen has said that it
/// is over; without it, they begin after one presentation time, so that the client can get ready.
WordRecall playWords(Session& session, const Setup& setup, WordRun& run) {
    const bool practice = session.phase.practice;
    run.practised = run.practised || practice;
    return playWordList(session, {setup.parameters, setup.file.texts, run.list.head,
                                  practice ? run.list.practice : run.words, !practice && run.practised});
}

const runtime::ExerciseTable<Setup, Outcome> table{
    .plan = resultPlan,
    .read = [](Session& session) { return Setup(session); },
    .facts = [](const Setup& setup) { return runFacts(setup.parameters); },
    .load =
        [](Session& session, Setup& setup) {
            if (setup.parameters.has(Mode::WordList)) return loadWordList(session, setup);
            setup.material = readMaterial(session, setup.parameters, setup.file);
        },
    .start = [](Session&, const Setup& setup) -> runtime::StartScreen {
        // Only a word list offers a practice, and lets the client choose among variants.
        if (!setup.wordRun) return {.offer = false};
        return {.variants = setup.wordRun->variants, .place = "formretx:paint", .continueOnRelease = false};
    },
    .chosen =
        [](Session& session, Setup& setup, const runtime::StartChoice& choice) {
            if (!setup.wordRun) return;
            const runtime::Place place(session, "formretx:load");
            WordRun& run = *setup.wordRun;
            run.words =
                wordsOfVariant(run.list, choice.variant, run.variants, session.commandLine.taskCount, session.random);
        },
    .play =
        [](Session& session, Setup& setup) {
            if (setup.wordRun) return Outcome{.recall = playWords(session, setup, *setup.wordRun)};
            return playItems(session, *setup.material);
        },
    .end =
        [](Session& session, const Setup& setup, const Outcome& outcome) {
            if (setup.wordRun) {
                const int words = session.phase.taskCount;
                return runtime::Ending{.legend =
                                           [&](runtime::Legend& legend) {
                                               storeWordLegend(legend, session, setup.parameters, outcome.recall);
                                           },
                                       .tasksDone = words};
            }
            return runtime::Ending{.legend = [&](runtime::Legend& legend) {
                storeLegend(legend, session, *setup.material, outcome.score, outcome.tasks);
            }};
        },
    .practiceEnd = runtime::PracticeEnd::OwnScreen,
};

}  // namespace
}  // namespace retain

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, retain::profile, retain::table);
}
