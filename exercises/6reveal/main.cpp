// Who or what: a picture is revealed colour by colour, or a sound is played, and the client names it.

#include "exercises/6reveal/forms.h"
#include "exercises/6reveal/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/results.h"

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
               .settingsChecked = false,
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

/// What the run keeps between its steps: the item list is read before the start form, its items once the variant is
/// chosen, and the demonstration's seconds go into the result.
struct Run {
    Material material;
    ItemList list;
    double demoSeconds = 0;
};

const runtime::ExerciseTable<Run, Outcome> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Run{.material = {.parameters = readParameters(session)}}; },
    .facts = [](const Run& run) { return runFacts(run.material.parameters); },
    // The alternative is in a cancel record for a fault in the item list.
    .load =
        [](runtime::Session& session, Run& run) {
            run.list = openItemList(session, run.material.parameters);
            if (run.material.parameters.has(Mode::Variants)) {
                runtime::require(run.list.variants >= 1, "the item list is too short for one variant");
            }
        },
    .start =
        [](runtime::Session& session, const Run& run) {
            runtime::StartScreen screen{.offer = true, .offerQuestion = session.texts.demoQuestion};
            if (run.material.parameters.has(Mode::Variants)) screen.variants = run.list.variants;
            return screen;
        },
    .chosen =
        [](runtime::Session& session, Run& run, const runtime::StartChoice& choice) {
            run.material.items = readItems(session, run.material.parameters, run.list, choice.variant);
            run.material.choices = answerChoices(run.material.items);
            if (choice.offerAccepted) run.demoSeconds = showDemonstration(session, run.material);
        },
    .play = [](runtime::Session& session, Run& run) { return playTasks(session, run.material); },
    .end = [](runtime::Session& session, const Run& run,
              const Outcome& outcome) { return ending(session, run.material.parameters, outcome, run.demoSeconds); },
};

}  // namespace
}  // namespace reveal

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, reveal::profile, reveal::table);
}
