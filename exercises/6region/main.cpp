// Districts: the area nearest to each of a few dots is sprayed in the dot's colour, then the true borders show the
// gaps.

#include "exercises/6region/forms.h"
#include "exercises/6region/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

namespace region {
namespace {

using formats::Feedback;
using formats::ListFlag;
using formats::ResultLine;

constexpr runtime::ResultPlan resultPlan{
    .definition = 26,
    .lists = {ListFlag::Values, ListFlag::Times, ListFlag::Items, ListFlag::HelpText},
    .feedback = {Feedback::FinalComparison},
    .feedbackAlways = {Feedback::Solution, Feedback::Spare, Feedback::FinalResult},
    .offered = {formats::RunState::Mouse},
    .used = {formats::RunState::Mouse},
    .lines = {ResultLine::Heading, ResultLine::NameOfMeasure, ResultLine::Praise, ResultLine::MeanTime,
              ResultLine::HelpCount, ResultLine::Score, ResultLine::Comparison},
    // The score is the mean gap per task, in design pixels, of the run and of its halves.
    .meanPoints = true,
    .shortRunIsSecondHalf = true,
};

constexpr runtime::Profile profile{
    .logId = "Bezirke",
    .offer = runtime::Offer::Practice,
    // The settings are checked at the place "True"; a missing exercise file is an error of the loading form.
    .errors = {.missingFiles = runtime::MissingFiles::NotOpenedAtLoad, .form = {.loadFileCheck = "True"}},
    // The help digits end the list line without a comma.
    .results = {.layout = {.lists = {.help = {.atEnd = ""}}},
                .listsAtStart = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items,
                                 formats::ListFlag::HelpText},
                // Without the settings it ends after the check's message, and writes no record anywhere.
                .recordWithoutSettings = false},
};

struct Setup {
    explicit Setup(runtime::Session& session) : parameters(readParameters(session)) {}
    Setup(const Setup&) = delete;

    Parameters parameters;
    int previousCount = 0;
};

const runtime::ExerciseTable<Setup, runtime::Tally> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Setup(session); },
    .facts =
        [](const Setup& setup) {
            runtime::RunFacts facts{.modeWord = setup.parameters.modeWord, .helpText = true};
            if (setup.parameters.helps) facts.offered.set(formats::RunState::Help);
            return facts;
        },
    .start =
        [](runtime::Session& session, const Setup& setup) {
            runtime::StartScreen screen;
            if (setup.parameters.helps) screen.extraLines = {"", " " + session.texts.helpHint};
            return screen;
        },
    .play = [](runtime::Session& session,
               Setup& setup) { return playTasks(session, setup.parameters, setup.previousCount); },
    .end =
        [](runtime::Session& session, const Setup& setup, const runtime::Tally& tally) {
            const bool helps = setup.parameters.helps;
            return runtime::Ending{
                .tally = &tally,
                .legend = [&tally, helps](runtime::Legend& legend) { storeLegend(legend, tally, helps); },
                .tasksDone = session.phase.taskCount};
        },
};

}  // namespace
}  // namespace region

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, region::profile, region::table);
}
