// Routes: a dot shows a route through a street map, and the client drives it again with a puck.

#include "exercises/6tour/forms.h"
#include "exercises/6tour/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/person.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

namespace tour {
namespace {

using formats::Feedback;
using formats::ResultLine;

constexpr runtime::ResultPlan resultPlan{
    .definition = 5,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {Feedback::SuccessSound, Feedback::FinalResult, Feedback::FinalComparison},
    .feedbackAlways = {Feedback::WarningSound, Feedback::Praise, Feedback::ErrorText, Feedback::Solution,
                       Feedback::Spare},
    .lines = {ResultLine::Heading, ResultLine::NameOfMeasure, ResultLine::Praise, ResultLine::MeanTime,
              ResultLine::Score, ResultLine::Comparison},
    // The lists and the state bits are set once the person of a logged run is read.
    .noted = {.lists = runtime::RecordStep::Loaded, .states = runtime::RecordStep::Loaded},
};

constexpr runtime::Profile profile{
    .logId = "6tour",
    .offer = runtime::Offer::Practice,
    // The level digits end the list line without a comma.
    .results = {.layout = {.lists = {.level = {.atEnd = ""}}}},
};

runtime::RunFacts facts(const runtime::Session& session, const Parameters& parameters) {
    using formats::RunState;
    runtime::RunFacts facts{.modeWord = parameters.mode.word(), .adaptive = session.has(formats::RunMode::Adaptive)};
    // Steering by the mouse alone, or by keys and mouse; keys alone are noted by neither bit.
    if (!parameters.has(Mode::Keys)) {
        facts.offered.set(RunState::Mouse);
        facts.used.set(RunState::Mouse);
    } else if (parameters.mouseSteering()) {
        facts.offered.set(RunState::MouseOrKeys);
        facts.used.set(RunState::MouseOrKeys);
    }
    return facts;
}

struct Setup {
    explicit Setup(runtime::Session& session) : session(session), parameters(readParameters(session)) {}
    Setup(const Setup&) = delete;

    runtime::Session& session;
    Parameters parameters;
};

const runtime::ExerciseTable<Setup, Outcome> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Setup(session); },
    .facts = [](const Setup& setup) { return facts(setup.session, setup.parameters); },
    // A logged run reads the person once the mode word is in the record, before the lists and the state bits.
    .load =
        [](runtime::Session& session, Setup& setup) {
            if (setup.parameters.logged()) setup.parameters.person = runtime::readPerson(session);
        },
    .play = [](runtime::Session& session, Setup& setup) { return playTasks(session, setup.parameters); },
    .end =
        [](runtime::Session& session, const Setup&, const Outcome& outcome) {
            return runtime::Ending{.tally = &outcome.tally,
                                   .legend = [&outcome](runtime::Legend& legend) { storeLegend(legend, outcome); },
                                   .tasksDone = session.phase.taskCount};
        },
};

}  // namespace
}  // namespace tour

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, tour::profile, tour::table);
}
