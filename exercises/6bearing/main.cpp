// Compass: naming the direction of an arrow, and turning an arrow to a named direction.

#include "exercises/6bearing/forms.h"
#include "exercises/6bearing/score.h"
#include "runtime/exercise.h"
#include "runtime/phases.h"
#include "runtime/profile.h"
#include "runtime/start_form.h"

namespace bearing {
namespace {

constexpr runtime::Profile profile{
    .logId = "6bearing",
    .offer = runtime::Offer::Practice,
    .results = {.bangOnCancel = true},
    .start = {.instructionTop = 2},
    .dialect = vec::dialects::compass,
    .fillOnlyInPlayArea = true,
};

void run(runtime::Session& session) {
    const Parameters parameters = readParameters(session);
    describeRun(session, parameters);
    runtime::showStartForm(session);

    // Shared by both phases, so that the first counted task does not repeat the last one of the practice.
    Rules rules(parameters, session.random);
    int framedWord = 0;
    const auto play = [&] {
        return parameters.has(Option::ReadTask) ? playReading(session, parameters, rules, framedWord)
                                                : playSetting(session, parameters, rules);
    };
    writeResult(session, parameters, runtime::runPhases(session, play));
}

}  // namespace
}  // namespace bearing

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, bearing::profile, bearing::run);
}
