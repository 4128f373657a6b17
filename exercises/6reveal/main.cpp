// Who or what: a picture is revealed colour by colour, or a sound is played, and the client names it.

#include "exercises/6reveal/forms.h"
#include "exercises/6reveal/score.h"
#include "runtime/exercise.h"
#include "runtime/profile.h"
#include "runtime/result_plan.h"
#include "runtime/results.h"
#include "runtime/start_form.h"

namespace reveal {
namespace {

constexpr runtime::ResultPlan resultPlan{
    .definition = 5,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::FinalResult,
                 formats::Feedback::FinalComparison},
    .input = runtime::Input::MouseOrKeys,
    .shortRunIsSecondHalf = true,
};

constexpr runtime::Profile profile{
    .logId = "6reveal",
    .offer = runtime::Offer::Demonstration,
    .startUp = {.readsColourTable = false, .readsCharset = false},
    // A file missing at start-up is an error of the loading form; the pictures and sounds of the tasks are checked.
    .errors = {.missingFiles = runtime::MissingFiles::NotOpenedAtLoad,
               .form = {.load = "Form1:load"},
               .colourLineHeading = "6reveal"},
    // The help digits end the list line without a comma.
    .results = {.countSentinel = formats::notMeasuredReal,
                .layout = {.lists = {.help = {.atEnd = ""}}},
                .cancelReplaces = true,
                .listsAtStart = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
                .deletedWithResult = {"Palet.bmp", "temp.bmp"}},
    // The answer to the demonstration offer is no part of the result.
    .start = {.answerOnRelease = true, .demonstrationAnswerLine = false},
    .palette = {.fileEntries = 0},
};

// The program has an order of its own: the items are read only once the variant is chosen, and the demonstration is a
// form of its own whose seconds the result keeps.
void run(runtime::Session& session) {
    Material material{.parameters = readParameters(session)};
    const Parameters& parameters = material.parameters;
    // The alternative is in a cancel record for a fault in the item list.
    runtime::describeRun(session, resultPlan, runFacts(parameters));
    const ItemList list = openItemList(session, parameters);

    runtime::StartScreen screen{.offer = true, .offerQuestion = session.texts.demoQuestion};
    if (parameters.has(Mode::Variants)) {
        runtime::require(list.variants >= 1, "the item list is too short for one variant");
        screen.variants = list.variants;
    }
    const runtime::StartChoice choice = runtime::showStartForm(session, screen);
    material.items = readItems(session, parameters, list, choice.variant);
    material.choices = answerChoices(material.items);

    double demoSeconds = 0;
    if (choice.offerAccepted) demoSeconds = showDemonstration(session, material);
    const Outcome outcome = playTasks(session, material);
    runtime::endRun(session, ending(session, parameters, outcome, demoSeconds));
}

}  // namespace
}  // namespace reveal

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, reveal::profile, reveal::run);
}
