// Steering: a raft along a winding course, or the pointer on a moving target.

#include <variant>

#include "exercises/6steer/forms.h"
#include "exercises/6steer/parameters.h"
#include "exercises/6steer/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

namespace steer {
namespace {

constexpr runtime::Profile profile{
    .logId = "6steer",
    .offer = runtime::Offer::Practice,
    .errors = {.errorLine = formats::LogLineForm::MonthFirst},
    .results = {.layout = {.lists = {.help = {.between = "", .atEnd = "", .afterEach = ","}, .level = {.atEnd = ""}}},
                .cancelReplaces = true,
                .variantLetterAtStart = "V"},
};

/// The score and its lines; each task kind explains its score by records of its own.
inline constexpr runtime::ResultPlan resultPlan{
    .input = runtime::Input::Mouse,
    .used = {formats::RunState::Mouse},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::Score, formats::ResultLine::Comparison},
};

using Outcome = std::variant<RaftOutcome, TargetOutcome>;

struct Setup {
    Parameters parameters;
    runtime::RunFacts facts;
};

const runtime::ExerciseTable<Setup, Outcome> table{
    .plan = resultPlan,
    .read =
        [](runtime::Session& session) {
            Parameters parameters = readParameters(session);
            runtime::RunFacts facts = runFacts(session, parameters);
            return Setup{std::move(parameters), std::move(facts)};
        },
    .facts = [](const Setup& setup) { return setup.facts; },
    .play = [](runtime::Session& session, Setup& setup) -> Outcome {
        if (setup.parameters.targetTask()) return playTarget(session, setup.parameters);
        return playRaft(session, setup.parameters);
    },
    .end =
        [](runtime::Session&, const Setup& setup, const Outcome& outcome) {
            const Parameters& parameters = setup.parameters;
            return runtime::Ending{.legend = [&](runtime::Legend& legend) {
                if (const auto* raft = std::get_if<RaftOutcome>(&outcome)) {
                    storeRaft(legend, parameters, *raft);
                } else {
                    storeTarget(legend, parameters, std::get<TargetOutcome>(outcome));
                }
            }};
        },
};

}  // namespace
}  // namespace steer

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, steer::profile, steer::table);
}
