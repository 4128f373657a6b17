// Map geography: a map is drawn, one place of its list is named at a time, and the client clicks where it lies.

#include "exercises/6atlas/forms.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/results.h"

namespace atlas {
namespace {

constexpr runtime::Profile profile{
    .logId = "6atlasy",
    .offer = runtime::Offer::Demonstration,
    .errors = {.source = "Atlas"},
    // The help marks end the list line without a comma.
    .results = {.countSentinel = formats::notMeasuredReal,
                .layout = {.lists = {.help = {.atEnd = ""}}},
                .noListsInRepeatPass = true},
    .dialect = vec::dialects::map,
    .loader = vec::loaders::arithmetic,
};

/// The lists of value, time, item and help, and the kinds of feedback that the settings may ask for: praise,
/// error text, the place shown, a spare option that also shows it, and the final result.
constexpr runtime::ResultPlan resultPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items,
              formats::ListFlag::HelpText},
    .feedback = {formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Solution,
                 formats::Feedback::Spare, formats::Feedback::FinalResult},
    .input = runtime::Input::Mouse,
    // With the feedback file, whose line the runtime adds.
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::MeanTime, formats::ResultLine::HelpCountOtherWording, formats::ResultLine::Score},
    // A pass too short for halves is all second half.
    .shortRunIsSecondHalf = true,
};

// A run of its own, which the exercise table cannot hold: the start form is the program's own, with the map and a
// timed free demonstration on offer, in place of the runtime's, and one locating form plays the counted pass and the
// repeat passes over the places missed, writing the record between them. The table would have to take a start form
// of the program's own, and a task form that stores the result itself.
void run(runtime::Session& session) {
    Lesson lesson{.parameters = readLessonParameters(session)};
    const Parameters& parameters = lesson.parameters;
    lesson.mapFile = parameters.mapField;
    lesson.listFile = parameters.listFile;
    const bool helpAllowed = session.has(formats::RunMode::HelpOnRequest) && helpStepCount(parameters.helpFlags) > 0;
    base::Flags<formats::RunState> offered;
    if (helpAllowed) offered.set(formats::RunState::Help);
    runtime::describeRun(session, resultPlan,
                         {.modeWord = parameters.options.word(), .offered = offered, .helpText = true});

    if (parameters.has(Option::DemonstrationOnly)) {
        prepareMap(session, lesson);
        selectPalette(session, lesson);
        showPlaces(session, lesson, 0);
        return runtime::writeDemoOnlyResult(session);
    }

    const bool offer = practiceOffered(parameters.offerSeconds, parameters.has(Option::OfferPractice),
                                       session.has(formats::RunMode::OfferDemonstration));
    const double offerSeconds = offerTime(parameters.offerSeconds);
    PassSetup setup{.helpAllowed = helpAllowed};
    if (offer) {
        setup.offerSeconds = offerSeconds;
        setup.demoSeconds = 0;
        runtime::noteOffer(session, formats::RunState::Demonstration);
    }
    const bool practice =
        showStart(session, lesson, {.practice = offer, .offerSeconds = offerSeconds, .helpAllowed = helpAllowed});
    prepareMap(session, lesson);
    selectPalette(session, lesson);
    if (practice) setup.demoSeconds = showPlaces(session, lesson, offerSeconds);
    playPasses(session, lesson, setup);
    // The answers to the repeat questions, noted after the result.
    runtime::flushTaskLines(session);
}

}  // namespace
}  // namespace atlas

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, atlas::profile, atlas::run);
}
