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

// A run of its own: an alternative of the free clock ends the run once it is described, before any start form,
// which the table's order cannot express.
void run(runtime::Session& session) {
    const Parameters parameters = readParameters(session);
    runtime::describeRun(session, resultPlan, runFacts(parameters, session.commandLine.mousePresent));
    if (parameters.has(Mode::Demonstration)) return showDemonstration(session, parameters);
    runtime::reachStep(session, runtime::RecordStep::Loaded);

    runtime::StartScreen screen;
    if (parameters.helpAllowed) screen.extraLines = {"", " " + parameters.texts[Text::HelpLine]};
    runtime::showStartForm(session, screen);
    const Outcome outcome = runtime::runPhases(session, [&] { return playTasks(session, parameters); });
    runtime::endRun(session, {.tally = &outcome.tally,
                              .legend = [&](runtime::Legend& legend) { storeLegend(legend, parameters, outcome); }});
}

}  // namespace
}  // namespace clocks

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, clocks::profile, clocks::run);
}
