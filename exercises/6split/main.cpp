// Dividing lines: a pointer tick slides along a line, and the client sets marks that cut it into equal parts.

#include "exercises/6split/parameters.h"
#include "exercises/6split/score.h"
#include "exercises/6split/split_form.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/results.h"

namespace split {
namespace {

constexpr runtime::Profile profile{
    .logId = "6split",
    .offer = runtime::Offer::Practice,
    // Every run draws the same lines, so that runs can be compared line by line.
    .startUp = {.seeding = runtime::Seeding::Unseeded},
    .errors = {.errorLine = formats::LogLineForm::MonthFirst},
    .results = {.layout = {.lists = {.help = {.atEnd = ""}, .level = {.atEnd = ""}}},
                .cancelReplaces = true,
                .variantLetterAtStart = "V"},
    // Holding the continue key must not run into the first line.
    .practiceEnd = {.continueOnRelease = true},
};

/// The score is the mean deviation of the marks in per cent of half the line, reckoned for each half of the run.
inline constexpr runtime::ResultPlan resultPlan{
    .definition = 21,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .feedbackAlways = {formats::Feedback::Spare},
    .input = runtime::Input::Mouse,
    .used = {formats::RunState::Mouse},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
};

/// The result texts of a task stand for praise, the error text and the solution.
constexpr base::Flags<formats::Feedback> resultTexts{formats::Feedback::Praise, formats::Feedback::ErrorText,
                                                     formats::Feedback::Solution};

struct Setup {
    Parameters parameters;
    /// The settings ask for any of the result texts, which every task then shows.
    bool resultTextsShown = false;
};

const runtime::ExerciseTable<Setup, PhaseOutcome> table{
    .plan = resultPlan,
    .read =
        [](runtime::Session& session) {
            return Setup{.parameters = readParameters(session),
                         .resultTextsShown = (session.settings.feedbackFlags.word() & resultTexts.word()) != 0};
        },
    .facts =
        [](const Setup& setup) {
            return runtime::RunFacts{
                .modeWord = setup.parameters.modeWord,
                .feedbackAlways = setup.resultTextsShown ? resultTexts : base::Flags<formats::Feedback>{}};
        },
    .load =
        [](runtime::Session& session, Setup&) {
            // In the pass list, a line that was not divided well enough comes again.
            if (session.has(formats::RunMode::Adaptive)) runtime::noteAdaptive(session);
        },
    .play = [](runtime::Session& session, Setup& setup) { return playLines(session, setup.parameters); },
    .end =
        [](runtime::Session& session, const Setup&, const PhaseOutcome& outcome) {
            return runtime::Ending{.legend = [&session, &outcome](runtime::Legend& legend) {
                store(legend, outcome.tally, outcome.lengthSum);
                // The level is the number of lines that passed.
                legend.setLevel(session.has(formats::RunMode::Adaptive) ? outcome.tally.all().right
                                                                        : formats::notMeasured);
            }};
        },
};

}  // namespace
}  // namespace split

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, split::profile, split::table);
}
