// Paper money: notes and coins appear one after another; the client adds them up.

#include "exercises/6bills/bills_form.h"
#include "exercises/6bills/notes.h"
#include "exercises/6bills/parameters.h"
#include "exercises/6bills/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/profile.h"

namespace bills {
namespace {

constexpr runtime::Profile profile{
    .logId = "Banknotes",
    .offer = runtime::Offer::Practice,
    .startUp = {.colourTableChecked = false},
    .errors = {.exerciseFile = runtime::ExerciseFileCheck::OpenError,
               // The settings file is checked with the place True.
               .form = {.load = "Form1:load", .loadFileCheck = "True"},
               .reading = {.texts = "Module:prbinput", .palette = "module1:readPal64"},
               .colourLineHeading = "6bills"},
    // The level digits end the line without a comma. Without the settings the run ends at their check, with no
    // record.
    .results = {.countSentinel = formats::notMeasuredReal,
                .layout = {.lists = {.level = {.atEnd = ""}}},
                .cancelReplaces = true,
                .recordWithoutSettings = false},
    .start = {.titleLimits = {.top = -10, .right = 640}},
    .practiceEnd = {.textTop = 210,
                    .pointSize = 14.25,
                    .continueBounds = {430, 420, 120, 30},
                    .continueOnRelease = true},
};

/// What lasts across both phases.
struct Setup {
    explicit Setup(runtime::Session& session)
        : parameters(readParameters(session)), notes(parameters, session.random) {}
    Setup(const Setup&) = delete;

    Parameters parameters;
    Notes notes;
    RunSums sums;
};

const runtime::ExerciseTable<Setup, runtime::Tally> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Setup(session); },
    .facts = [](const Setup& setup) { return runFacts(setup.parameters); },
    // The variant letter of the list's code is noted before the list is read, the rest of the run's facts after.
    .load = [](runtime::Session& session,
               Setup& setup) { setup.parameters.money = loadMoneyList(session, setup.parameters); },
    .start =
        [](runtime::Session& session, const Setup& setup) {
            return runtime::StartScreen{.extraLines =
                                            runtime::scoreRuleLines(session, setup.parameters.secondsPerPoint)};
        },
    .play = [](runtime::Session& session,
               Setup& setup) { return playBills(session, setup.parameters, setup.notes, setup.sums); },
    .end = [](runtime::Session&, const Setup& setup,
              const runtime::Tally& tally) { return ending(setup.parameters, setup.notes, setup.sums, tally); },
};

}  // namespace
}  // namespace bills

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, bills::profile, bills::table);
}
