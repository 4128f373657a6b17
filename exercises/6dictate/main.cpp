#include "exercises/6dictate/comparison.h"
#include "exercises/6dictate/dictation_form.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

namespace dictate {
namespace {

/// The result holds no lists: the score is the speed, less the share of missing words.
constexpr runtime::ResultPlan resultPlan{
    .definition = 9,  // speed less errors
    .feedbackAlways = {formats::Feedback::Spare, formats::Feedback::FinalResult},
    .lines = {formats::ResultLine::Heading},
};

constexpr runtime::Profile profile{
    .logId = "Dictum",
    .offer = runtime::Offer::Practice,
    // The exercise file is opened without a check: a missing one is an error of the start-up like any other. The
    // settings file is checked with the place True.
    .errors = {.source = "6dictate",
               .exerciseFile = runtime::ExerciseFileCheck::OpenErrorWithoutFile,
               .form = {.loadFileCheck = "True"},
               .reading = {.texts = "moduleA:prbinput"},
               .colourLineHeading = "6reveal "},
    // Without settings the program reports them missing and ends, writing no record.
    .results = {.countSentinel = formats::notMeasuredReal,
                .layout = {.endListLine = false},
                .taskCountRecord = false,
                .recordWithoutSettings = false},
    .start = {.titleLimits = {.top = -10, .right = 640}},
    .practiceEnd = {.textTop = 200, .pointSize = 14.25},
};

/// The exercise file stays open from the parameters to the last item: the practice text comes first.
struct Setup {
    runtime::ExerciseFile file;
    Parameters parameters;
    bool practiceRead = false;
};

struct Dictated {
    Item item;
    Outcome outcome;
};

Item nextItem(runtime::Session& session, Setup& setup) {
    base::FieldReader& file = setup.file.fields;
    // Without a practice, its text is skipped.
    if (!session.phase.practice && !setup.practiceRead) runtime::lweg(file, 1);
    setup.practiceRead = true;
    const runtime::Place place(session, "Form2:newtask", session.textFile(session.commandLine.exerciseFile));
    if (session.phase.practice) return readItem(file);
    return readItem(file, lineLimit(setup.parameters, session.commandLine.taskCount, session.settings.runModeFlags));
}

Setup readSetup(runtime::Session& session) {
    runtime::ExerciseFile file = runtime::openExerciseFile(session);
    Parameters parameters = readParameters(file.fields);
    return {std::move(file), std::move(parameters)};
}

const runtime::ExerciseTable<Setup, Dictated> table{
    .plan = resultPlan,
    .read = readSetup,
    .facts = [](const Setup& setup) { return runtime::RunFacts{.modeWord = setup.parameters.options.word()}; },
    .load =
        [](runtime::Session& session, Setup& setup) {
            runtime::GetEdateiColors(session, setup.file.texts.fromEnd(setup.parameters.colourLineOffset));
        },
    .start =
        [](runtime::Session& session, const Setup& setup) {
            // The practice is one item of its own, whatever the number of practice tasks.
            const bool offer =
                runtime::offerAllowed(session, runtime::PracticeNumber::Switch) && !setup.parameters.pictureMode();
            return runtime::StartScreen{.offer = offer};
        },
    .play =
        [](runtime::Session& session, Setup& setup) {
            const runtime::Place place(session, "form2:load");
            Dictated dictated{.item = nextItem(session, setup)};
            DictationForm form(session, setup.parameters, setup.file.texts, dictated.item);
            form.run();
            dictated.outcome = form.outcome();
            return dictated;
        },
    .end =
        [](runtime::Session&, const Setup&, const Dictated& dictated) {
            const int linesRead = dictated.item.linesRead;
            return runtime::Ending{.legend = [&](runtime::Legend& legend) { storeOutcome(legend, dictated.outcome); },
                                   .tasksDone = linesRead};
        },
};

}  // namespace
}  // namespace dictate

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, dictate::profile, dictate::table);
}
