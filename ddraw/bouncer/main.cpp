#include "ddraw/bouncer/court_window.h"
#include "ddraw/framework/exercise.h"
#include "runtime/run/result_plan.h"

namespace bouncer {
namespace {

constexpr ddraw::Profile profile{.caption = "bouncer", .titleLimits = {.top = -30, .right = 660}};

using formats::Feedback;

constexpr runtime::ResultPlan plan{.definition = 3,
                                   .lists = {formats::ListFlag::Values},
                                   .feedback = {Feedback::FinalResult, Feedback::FinalComparison},
                                   .input = runtime::Input::Mouse,
                                   .used = {formats::RunState::Mouse},
                                   .lines = ddraw::resultLines({})};

/// The hit count and the sounds are feedback whenever the alternative gives them, whatever the settings say.
runtime::RunFacts factsOf(const Alternative& alternative) {
    const bool sounds = alternative.options.has(Option::Sounds);
    base::Flags<Feedback> given;
    given.set(Feedback::Score, alternative.options.has(Option::ShowHits));
    given.set(Feedback::SuccessSound, sounds);
    given.set(Feedback::WarningSound, sounds);
    return {.modeWord = alternative.options.word(),
            .feedbackAlways = given,
            .variantLetter = "V",
            .adaptive = alternative.physics.levelsAdapt};
}

ddraw::Exercise load(runtime::Session& session) {
    const Alternative alternative = ReadExerciseFile(session);
    runtime::describeRun(session, plan, factsOf(alternative));
    return {
        .OpenPlayWindow = [&session, alternative](int) { return std::make_unique<CourtWindow>(session, alternative); }};
}

}  // namespace
}  // namespace bouncer

int main(int argc, char** argv) {
    return ddraw::runExercise(argc, argv, bouncer::profile, bouncer::load);
}
