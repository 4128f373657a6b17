// Shortest way: a cross is driven along the roads of a network from a start through the goals to an end, and the
// route is compared with the shortest tour.

#include <optional>

#include "exercises/6shortcut/forms.h"
#include "exercises/6shortcut/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/profile.h"
#include "runtime/run/require.h"
#include "runtime/run/result_plan.h"

namespace shortcut {
namespace {

using formats::Feedback;
using formats::ResultLine;

constexpr runtime::ResultPlan resultPlan{
    .definition = 19,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {Feedback::SuccessSound, Feedback::FinalResult, Feedback::FinalComparison},
    .feedbackAlways = {Feedback::Praise, Feedback::ErrorText, Feedback::Solution, Feedback::Spare},
    .offered = {formats::RunState::Mouse},
    .used = {formats::RunState::Mouse},
    .lines = {ResultLine::Heading, ResultLine::NameOfMeasure, ResultLine::Praise, ResultLine::MeanTime,
              ResultLine::Score, ResultLine::Comparison},
};

constexpr runtime::Profile profile{
    .logId = "6shortcut",
    .offer = runtime::Offer::Practice,
    // The detours and times are joined as texts; the variant letter is a small "a" until the variant is known.
    .results = {.layout = {.lists = {.values = formats::ItemForm::Joined, .times = formats::ItemForm::Joined}},
                .variantLetterAtStart = "a"},
};

struct Setup {
    explicit Setup(runtime::Session& session) : parameters(readParameters(session)) {}
    Setup(const Setup&) = delete;

    Parameters parameters;
    /// The network of the variant, read once it is chosen.
    std::optional<NetworkSection> section;
};

const runtime::ExerciseTable<Setup, runtime::Tally> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Setup(session); },
    .facts = [](const Setup& setup) { return runtime::RunFacts{.modeWord = setup.parameters.mode.word()}; },
    // The network file is checked once the alternative is in the record.
    .load = [](runtime::Session& session, Setup& setup) { readNetworkFile(session, setup.parameters); },
    .start = [](runtime::Session&,
                const Setup& setup) { return runtime::StartScreen{.variants = setup.parameters.networkCount}; },
    .chosen =
        [](runtime::Session& session, Setup& setup, const runtime::StartChoice& choice) {
            const runtime::Place place(session, "form1:load", setup.parameters.networkPath);
            setup.section =
                readNetwork(setup.parameters.networkText, choice.variant, setup.parameters.has(Mode::TasksFromFile));
        },
    .play = [](runtime::Session& session,
               Setup& setup) { return playTasks(session, setup.parameters, setup.section.value()); },
    .end =
        [](runtime::Session& session, const auto&, const runtime::Tally& tally) {
            const int tasks = session.phase.taskCount;
            return runtime::Ending{
                .legend = [&tally, tasks](runtime::Legend& legend) { storeLegend(legend, tally, tasks); },
                .tasksDone = tasks};
        },
};

}  // namespace
}  // namespace shortcut

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, shortcut::profile, shortcut::table);
}
