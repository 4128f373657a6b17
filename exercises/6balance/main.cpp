// Balance scale: weights from a store hung on a beam until it is level, with the fewest blocks or to find an unknown
// weight.

#include "base/number.h"
#include "exercises/6balance/forms.h"
#include "exercises/6balance/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

namespace balance {
namespace {

/// A run starts from 100; a task earns its points, each help step and each time divisor of seconds costs one.
constexpr runtime::ResultPlan resultPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::AnswerTime,
                 formats::Feedback::Score, formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .offered = {formats::RunState::Variants, formats::RunState::Mouse},
    .used = {formats::RunState::Variants, formats::RunState::Mouse},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightOfTotal, formats::ResultLine::MeanTime, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .points =
        runtime::PointsRule{
            .perPoint = 1, .perHelp = 1, .wholeTimePoints = true, .halves = runtime::PointsRule::Halves::Remainder},
};

constexpr runtime::Profile profile{
    .logId = "6balance",
    .offer = runtime::Offer::Practice,
    // The instruction is read first, to fit its font to the room above the offer.
    .startUp = {.readsInstructionFirst = true},
    // The language texts are read in the start form's load, under its error handling.
    .errors = {.missingFiles = runtime::MissingFiles::NotOpened, .reading = {.texts = "form1:load"}},
    .results = {.countSentinel = formats::notMeasuredReal,
                .layout = {.lists = {.help = {.atEnd = ""}}},
                .cancelReplaces = true},
    // The instruction and the three lines of the help notes stay above the offer.
    .start = {.continueBounds = {270, 420, 100, 30},
              .continueCaption = "+ >>",
              .fitAbove = 350,
              .fitExtraLines = 3,
              .titleLimits = {.top = -10, .right = 640}},
    .practiceEnd = {.textTop = 210,
                    .pointSize = 14.25,
                    .continueBounds = {430, 420, 80, 30},
                    .continueOnRelease = true},
};

struct Setup {
    Parameters parameters;
    bool helpEnabled = false;
};

/// Points for each help step, as the help note states them.
constexpr int helpStepCost = 1;

const runtime::ExerciseTable<Setup, runtime::Tally> table{
    .plan = resultPlan,
    .read =
        [](runtime::Session& session) {
            Setup setup{.parameters = readParameters(session)};
            setup.helpEnabled = !setup.parameters.formula() && session.has(formats::RunMode::HelpOnRequest);
            return setup;
        },
    .facts =
        [](const Setup& setup) {
            runtime::RunFacts facts{.modeWord = setup.parameters.options.word(),
                                    .helpText = !setup.parameters.formula(),
                                    .secondsPerPoint = setup.parameters.timeDivisor};
            if (!setup.parameters.formula()) facts.lists = {formats::ListFlag::HelpText};
            facts.offered.set(formats::RunState::Help, setup.helpEnabled);
            return facts;
        },
    .load = [](runtime::Session& session, Setup& setup) { applyColours(session, setup.parameters); },
    .start =
        [](runtime::Session& session, const Setup& setup) {
            runtime::StartScreen screen{.offer = runtime::offerAllowed(session, runtime::PracticeNumber::Switch)};
            if (setup.helpEnabled) {
                const formats::PrbTexts& texts = session.texts;
                screen.extraLines = {
                    "", " " + texts.helpHint,
                    " " + texts.helpCostLead + base::str(helpStepCost) + texts.scoreUnitFor(helpStepCost) + "."};
            }
            return screen;
        },
    .play = [](runtime::Session& session,
               Setup& setup) { return playTasks(session, setup.parameters, setup.helpEnabled); },
    .end =
        [](runtime::Session&, const Setup& setup, const runtime::Tally& tally) {
            return runtime::Ending{
                .tally = &tally, .legend = [&](runtime::Legend& legend) {
                    const bool formula = setup.parameters.formula();
                    const int halfTask = tally.halfTask();
                    const int tasks = tally.all().tasks;
                    // A run of one task is all second half: what the first half would give keeps its preset.
                    const bool firstHalf = halfTask > 0;
                    const auto halves = tally.halves();
                    const runtime::Totals first = halves ? halves->first : runtime::Totals{.tasks = 0};
                    const runtime::Totals second = firstHalf && halves ? halves->second : tally.all();
                    const auto count = [](const runtime::Totals& totals, runtime::Counter counter) {
                        return static_cast<int>(totals.counts[counter]);
                    };
                    // The tally gives the means of two halves; a run of one task has only the second half's. A run
                    // without tasks, as from a task count of 0, has no means to give.
                    if (!halves && tasks > halfTask) {
                        legend.setHalfTimes(formats::notMeasuredReal, second.seconds / (tasks - halfTask));
                    }
                    legend.set(extraFirstHalf, count(first, extraCount));
                    legend.set(extraSecondHalf, count(second, extraCount));
                    if (!formula) {
                        legend.set(notMinimalFirstHalf, count(first, notMinimalCount));
                        legend.set(notMinimalSecondHalf, count(second, notMinimalCount));
                        legend.showLine(formats::ResultLine::HelpCountOtherWording);
                    }
                    if (firstHalf && tasks >= halfTask) {
                        legend.set(correctionsFirstHalf, first.counts[correctionsCount] / halfTask);
                    }
                    if (tasks > halfTask) {
                        legend.set(correctionsSecondHalf, second.counts[correctionsCount] / (tasks - halfTask));
                    }
                    if (setup.helpEnabled) legend.setHelpCount(count(tally.all(), helpStepsCount));
                }};
        },
};

}  // namespace
}  // namespace balance

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, balance::profile, balance::table);
}
