#include "exercises/6dictate/dictation_form.h"
#include "runtime/errors.h"
#include "runtime/exercise.h"
#include "runtime/phases.h"
#include "runtime/profile.h"
#include "runtime/results.h"
#include "runtime/start_form.h"

namespace dictate {
namespace {

constexpr runtime::Profile profile{
    .logId = "Dictum",
    .offer = runtime::Offer::Practice,
    .errors = {.source = "6dictate", .reading = {.texts = "moduleA:prbinput"}, .colourLineHeading = "6reveal "},
    .results = {.countSentinel = formats::notMeasuredReal, .layout = {.endListLine = false}, .taskCountRecord = false},
    .start = {.titleLimits = {.top = -10, .right = 640}},
    .practiceEnd = {.textTop = 200, .pointSize = 14.25},
};

void initRdatVariables(formats::GeneralResultRecord& record) {
    constexpr int speedLessErrors = 9;
    record.definitionRecord = speedLessErrors;
    record.resultState = {formats::ResultLine::Heading};
    record.feedbackWord = base::Flags{formats::Feedback::Spare, formats::Feedback::FinalResult}.word();
}

Item nextItem(runtime::Session& session, base::FieldReader& file, const Parameters& parameters) {
    const runtime::Place place(session, "Form2:newtask", session.textFile(session.commandLine.exerciseFile));
    if (session.phase.practice) return readItem(file);
    return readItem(file, lineLimit(parameters, session.commandLine.taskCount, session.settings.runModeFlags));
}

void run(runtime::Session& session) {
    formats::GeneralResultRecord& record = session.results.general;
    initRdatVariables(record);
    runtime::ExerciseFile file = runtime::openExerciseFile(session);
    const Parameters parameters = readParameters(file.fields);
    record.modeWord = parameters.options.word();
    runtime::GetEdateiColors(session, file.texts.fromEnd(parameters.colourLineOffset));

    const bool offer = session.has(formats::RunMode::OfferPractice) && session.commandLine.alternativeOption != 0 &&
                       !parameters.pictureMode();
    runtime::showStartForm(session, {.offer = offer});

    const runtime::Place place(session, "form2:load");
    if (!session.phase.practice) runtime::lweg(file.fields, 1);
    const auto [item, outcome] = runtime::runPhases(session, [&] {
        const Item next = nextItem(session, file.fields, parameters);
        DictationForm form(session, parameters, file.texts, next);
        form.run();
        return std::pair(next, form.outcome());
    });
    storeOutcome(item, outcome, record);
    runtime::writeRdatOk(session, item.linesRead);
}

}  // namespace
}  // namespace dictate

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, dictate::profile, dictate::run);
}
