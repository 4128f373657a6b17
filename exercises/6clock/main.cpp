// Clocks: setting the hands of a clock to a time, reading the time off a clock, and a free clock to try out.

#include "exercises/6clock/forms.h"
#include "exercises/6clock/score.h"
#include "runtime/exercise.h"
#include "runtime/profile.h"
#include "runtime/result_plan.h"

namespace clocks {
namespace {

constexpr runtime::Profile profile{
    .logId = "6clock",
    .offer = runtime::Offer::Practice,
    .results = {.layout = {.lists = {.help = {.atEnd = ""}, .level = {.atEnd = ""}}}, .cancelReplaces = true},
};

/// The alternative, and whether the mouse may answer, which the record notes with it.
struct Run {
    Parameters parameters;
    bool mousePresent = false;
};

const runtime::ExerciseTable<Run, Outcome> table{
    .plan = resultPlan,
    .read =
        [](runtime::Session& session) {
            return Run{.parameters = readParameters(session), .mousePresent = session.commandLine.mousePresent};
        },
    .facts = [](const Run& run) { return runFacts(run.parameters, run.mousePresent); },
    // The free clock is the whole run.
    .wholeRun =
        [](runtime::Session& session, Run& run) {
            if (!run.parameters.has(Mode::Demonstration)) return false;
            showDemonstration(session, run.parameters);
            return true;
        },
    .start =
        [](runtime::Session&, const Run& run) {
            runtime::StartScreen screen;
            if (run.parameters.helpAllowed) screen.extraLines = {"", " " + run.parameters.texts[Text::HelpLine]};
            return screen;
        },
    .play = [](runtime::Session& session, Run& run) { return playTasks(session, run.parameters); },
    .end =
        [](runtime::Session&, const Run& run, const Outcome& outcome) {
            return runtime::Ending{.tally = &outcome.tally, .legend = [&run, &outcome](runtime::Legend& legend) {
                                       storeLegend(legend, run.parameters, outcome);
                                   }};
        },
};

}  // namespace
}  // namespace clocks

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, clocks::profile, clocks::table);
}
