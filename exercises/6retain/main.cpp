// Memorising: packs of pictures, words or patterns, single patterns, strings and figures, and word lists.

#include "exercises/6retain/forms.h"
#include "runtime/errors.h"
#include "runtime/exercise.h"
#include "runtime/phases.h"
#include "runtime/profile.h"
#include "runtime/start_form.h"

namespace retain {
namespace {

using runtime::Session;

constexpr runtime::Profile profile{
    .logId = "6retain",
    .offer = runtime::Offer::Practice,
    .errors = {.form = {.load = "module1:form_retain", .paint = "formreta:paint"},
               .reading = {.pictureSet = "module1:fnxfile$"}},
    .results = {.countSentinel = formats::notMeasuredReal, .emptyLineBeforeCancel = true},
    .start = {.continueOnRelease = true},
    .dialect = vec::dialects::memorise,
    .loader = vec::loaders::memorise,
};

void runWordList(Session& session, const Parameters& parameters, runtime::ExerciseFile& file) {
    const runtime::Place place(session, "formretx:load", session.whereabouts.file);
    const WordFile list = readWordFile(session, parameters, file.fields);
    const int variants = runtime::countVariants(session, list.wordTotal);
    session.palette.useIndexes(file.texts.fromEnd(parameters.colourLineIndex));
    const runtime::StartChoice choice =
        runtime::showStartForm(session, {.variants = variants, .place = "formretx:paint", .continueOnRelease = false});

    const std::vector<Word> words =
        wordsOfVariant(list, choice.variant, variants, session.commandLine.taskCount, session.random);
    if (choice.offerAccepted) {
        playWordList(session, {parameters, file.texts, list.head, list.practice});
        runtime::startMainPhase(session);
    }
    finishWordList(session, parameters,
                   playWordList(session, {parameters, file.texts, list.head, words, choice.offerAccepted}));
}

void playTasks(Session& session, const Material& material, Score& score) {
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
}

void runItems(Session& session, const Material& material) {
    const Parameters& parameters = material.parameters;
    const platform::Colour ink = session.palette[material.slots.text];
    runtime::showStartForm(session, {.offer = false});
    if (parameters.has(Mode::Frames))
        runtime::showFrames(session, material.frames, material.texts[Text::Memorise], ink);

    Score score;
    playTasks(session, material, score);
    const bool typed = parameters.has(Mode::TypedFrames);
    score.rightFrames = runtime::recallFrames(session, material.frames, {.ink = ink, .typed = typed});
    if (!typed) score.countChoices(static_cast<int>(material.frames.size()), parameters.frameColumns);
    finishRun(session, material, score);
}

void run(Session& session) {
    session.texts.solutionLead += " ";
    session.results.general.listFlags = {formats::ListFlag::Values};
    runtime::ExerciseFile file = runtime::openExerciseFile(session);
    const Parameters parameters = readParameters(session, file.fields);
    describeRun(session, parameters);
    if (parameters.has(Mode::WordList)) return runWordList(session, parameters, file);
    runItems(session, readMaterial(session, parameters, file));
}

}  // namespace
}  // namespace retain

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, retain::profile, retain::run);
}
