// Compass: naming the direction of an arrow, and turning an arrow to a named direction.

#include "exercises/6bearing/forms.h"
#include "exercises/6bearing/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

namespace bearing {
namespace {

/// The tally's points are degrees of error, and the score is their mean.
constexpr runtime::ResultPlan resultPlan{
    .definition = 28,  // mean deviation in degrees
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .feedbackAlways = {formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Solution,
                       formats::Feedback::Spare},
    .input = runtime::Input::MouseOrKeys,
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .meanPoints = true,
    // A run of one task has no half-way task: that task is all of the second half.
    .shortRunIsSecondHalf = true,
};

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
    // The colour line is read once the lists and the first state word are set.
    .load = [](runtime::Session& session, Setup& setup) { useColours(session, setup.parameters); },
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
