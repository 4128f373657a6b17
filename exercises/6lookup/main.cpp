// Directory enquiries: a request names an entry of a directory, which the client finds and confirms in time.

#include "base/number.h"
#include "exercises/6lookup/lookup_form.h"
#include "exercises/6lookup/parameters.h"
#include "exercises/6lookup/score.h"
#include "platform/message_box.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace lookup {
namespace {

/// The score is the mean answer time with a penalty for each error; one value a run's interval, its per cent right.
constexpr runtime::ResultPlan resultPlan{
    .definition = 13,
    .lists = {formats::ListFlag::Values},
    .feedbackAlways = {formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::WrongCounts, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
    .noted = {.lists = runtime::RecordStep::Start, .states = runtime::RecordStep::Loaded},
};

constexpr runtime::Profile profile{
    .logId = "Lookup",
    .offer = runtime::Offer::Practice,
    // The colour table is read without a check of its own.
    .startUp = {.colourTableChecked = false},
    .errors = {.settingsChecked = false},
    .results = {.countSentinel = formats::notMeasuredReal,
                .layout = {.generalOnFourLines = true},
                .cancelReplaces = true,
                .listsAtStart = {formats::ListFlag::Values}},
    .start = {.titleLimits = {.top = -10, .right = 640}},
    .practiceEnd = {.textTop = 220, .pointSize = 20.25, .continueBounds = {475, 420, 100, 30}},
};

const runtime::ExerciseTable<Parameters, Outcome> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return readParameters(session); },
    .facts = [](const Parameters& parameters) { return runFacts(parameters); },
    .load =
        [](runtime::Session& session, Parameters& parameters) {
            const auto refuse = [&](const std::optional<std::string>& fault) {
                if (!fault) return;
                throw runtime::boxOnly(*fault);
            };
            refuse(limitFault(parameters));
            // The mouse bit of the state word is set between the check of the limits and the reading of the list.
            runtime::reachStep(session, runtime::RecordStep::Loaded);
            readDirectory(session, parameters);
            refuse(entryFault(parameters.directory));
        },
    .start =
        [](runtime::Session&, const Parameters& parameters) {
            const std::string seconds = std::to_string(base::toInt(base::ROUNDX(parameters.length.runSeconds, 0)));
            return runtime::StartScreen{
                .extraLines = {"", " " + runtime::fillInCount(parameters.text(Text::Duration), seconds)}};
        },
    .play = [](runtime::Session& session, Parameters& parameters) { return playLookup(session, parameters); },
    .end = [](runtime::Session&, const Parameters& parameters,
              const Outcome& outcome) { return ending(parameters, outcome); },
};

}  // namespace
}  // namespace lookup

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, lookup::profile, lookup::table);
}
