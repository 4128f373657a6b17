// Clocks: setting the hands of a clock to a time, reading the time off a clock, and a free clock to try out.

#include "exercises/6clock/forms.h"
#include "exercises/6clock/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

namespace clocks {
namespace {

/// The score is the mean deviation in minutes, as the mean of the two halves' means; the lists hold each task's
/// deviation, time, target and help steps, and where answers are judged whether each counted as right.
constexpr runtime::ResultPlan resultPlan{
    .definition = 27,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items,
              formats::ListFlag::HelpText},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::Spare,
                 formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime, formats::ResultLine::HelpCount,
              formats::ResultLine::Score, formats::ResultLine::Comparison},
    // The lists enter the record only once the run is no demonstration, and the variant letter is the series' once
    // its first task form is loaded; before, the record keeps the first.
    // The score is the deviation in minutes; the halves' are their means, and a run of one task is all second half.
    .meanPoints = true,
    .shortRunIsSecondHalf = true,
    .noted = {.lists = runtime::RecordStep::Loaded, .variantLetter = runtime::RecordStep::TaskForm},
};

constexpr runtime::Profile profile{
    .logId = "6clock",
    .offer = runtime::Offer::Practice,
    .results = {.layout = {.lists = {.help = {.atEnd = ""}, .level = {.atEnd = ""}}}, .cancelReplaces = true},
};

/// The alternative, and whether the mouse may answer, which the record notes with it.
struct Run {
    Parameters parameters;
    bool mousePresent = false;
};

const runtime::ExerciseTable<Run, Outcome> table{
    .plan = resultPlan,
    .read =
        [](runtime::Session& session) {
            return Run{.parameters = readParameters(session), .mousePresent = session.commandLine.mousePresent};
        },
    .facts = [](const Run& run) { return runFacts(run.parameters, run.mousePresent); },
    // The free clock is the whole run.
    .wholeRun =
        [](runtime::Session& session, Run& run) {
            if (!run.parameters.has(Mode::Demonstration)) return false;
            showDemonstration(session, run.parameters);
            return true;
        },
    .start =
        [](runtime::Session&, const Run& run) {
            runtime::StartScreen screen;
            if (run.parameters.helpAllowed) screen.extraLines = {"", " " + run.parameters.texts[Text::HelpLine]};
            return screen;
        },
    .play = [](runtime::Session& session, Run& run) { return playTasks(session, run.parameters); },
    .end =
        [](runtime::Session&, const Run& run, const Outcome& outcome) {
            return runtime::Ending{.tally = &outcome.tally, .legend = [&run, &outcome](runtime::Legend& legend) {
                                       storeLegend(legend, run.parameters, outcome);
                                   }};
        },
};

}  // namespace
}  // namespace clocks

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, clocks::profile, clocks::table);
}
