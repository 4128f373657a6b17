// Compass: naming the direction of an arrow, and turning an arrow to a named direction.

#include "exercises/6bearing/forms.h"
#include "exercises/6bearing/score.h"
#include "runtime/exercise.h"
#include "runtime/profile.h"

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

/// Shared by both phases, so that the first counted task does not repeat the last one of the practice.
struct Setup {
    explicit Setup(runtime::Session& session)
        : parameters(readParameters(session)), rules(parameters, session.random) {}
    Setup(const Setup&) = delete;

    const Parameters parameters;
    Rules rules;
    int framedWord = 0;
};

const runtime::ExerciseTable<Setup, runtime::Tally> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Setup(session); },
    .facts = [](const Setup& setup) { return runtime::RunFacts{.modeWord = setup.parameters.options.word()}; },
    .play =
        [](runtime::Session& session, Setup& setup) {
            return setup.parameters.has(Option::ReadTask)
                       ? playReading(session, setup.parameters, setup.rules, setup.framedWord)
                       : playSetting(session, setup.parameters, setup.rules);
        },
    .end =
        [](runtime::Session&, const Setup& setup, const runtime::Tally& tally) {
            return runtime::Ending{.tally = &tally,
                                   .legend = [&](runtime::Legend& legend) { storeLegend(legend, setup.parameters); }};
        },
};

}  // namespace
}  // namespace bearing

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, bearing::profile, bearing::table);
}
