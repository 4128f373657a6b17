// Balance scale: weights from a store hung on a beam until it is level, with the fewest blocks or to find an unknown
// weight.

#include "base/number.h"
#include "exercises/6balance/forms.h"
#include "exercises/6balance/score.h"
#include "runtime/exercise.h"
#include "runtime/profile.h"
#include "runtime/start_form.h"

namespace balance {
namespace {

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

const runtime::ExerciseTable<Setup, Played> table{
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
        [](runtime::Session&, const Setup& setup, const Played& played) {
            return runtime::Ending{
                .tally = &played.tally, .legend = [&](runtime::Legend& legend) {
                    const bool formula = setup.parameters.formula();
                    const runtime::Tally& tally = played.tally;
                    const int halfTask = tally.halfTask();
                    const int tasks = tally.all().tasks;
                    // A run of one task is all second half: what the first half would give keeps its preset.
                    const bool firstHalf = halfTask > 0;
                    const runtime::Totals second = firstHalf && tally.halves() ? tally.halves()->second : tally.all();
                    // A run without tasks, as from a task count of 0, has no means to give.
                    if (tasks > halfTask) {
                        legend.setHalfTimes(firstHalf && tally.halves() ? tally.halves()->first.seconds / halfTask
                                                                        : formats::notMeasuredReal,
                                            second.seconds / (tasks - halfTask));
                    }
                    legend.set(extraFirstHalf, played.firstHalf.extra);
                    legend.set(extraSecondHalf, played.secondHalf.extra);
                    if (!formula) {
                        legend.set(notMinimalFirstHalf, played.firstHalf.notMinimal);
                        legend.set(notMinimalSecondHalf, played.secondHalf.notMinimal);
                        legend.showLine(formats::ResultLine::HelpCountOtherWording);
                    }
                    if (firstHalf && tasks >= halfTask) {
                        legend.set(correctionsFirstHalf, static_cast<double>(played.firstHalf.corrections) / halfTask);
                    }
                    if (tasks > halfTask) {
                        legend.set(correctionsSecondHalf,
                                   static_cast<double>(played.secondHalf.corrections) / (tasks - halfTask));
                    }
                    if (setup.helpEnabled) legend.setHelpCount(played.helps);
                }};
        },
};

}  // namespace
}  // namespace balance

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, balance::profile, balance::table);
}
