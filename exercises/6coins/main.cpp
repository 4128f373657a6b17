// Money: tasks with the coins and notes of one currency.

#include "exercises/6coins/forms.h"
#include "exercises/6coins/money.h"
#include "exercises/6coins/score.h"
#include "platform/message_box.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/profile.h"
#include "runtime/run/results.h"

namespace coins {
namespace {

constexpr runtime::Profile profile{
    .logId = "6coins",
    .offer = runtime::Offer::Practice,
    // The language texts are read within the start form's loading, whose error report names it.
    .errors = {.missingFiles = runtime::MissingFiles::NotOpened, .reading = {.texts = "form1:load"}},
    // The level digits end the line without a comma; the variant letter is the currency's, none before it is chosen.
    .results = {.layout = {.lists = {.level = {.atEnd = ""}}}, .cancelReplaces = true, .noVariantLetterYet = true},
    .start = {.answerOnRelease = true, .titleLimits = {.top = -10, .right = 640}},
    .practiceEnd = {.textTop = 200,
                    .pointSize = 14.25,
                    .continueBounds = {430, 420, 120, 33},
                    .textSlot = static_cast<int>(Slot::Instruction)},
    .dialect = vec::dialects::money,
    .loader = vec::loaders::arithmetic,
};

/// What lasts across both phases.
struct Setup {
    explicit Setup(runtime::Session& session)
        : parameters(readParameters(session)), money(parameters, session.random) {}
    Setup(const Setup&) = delete;

    const Parameters parameters;
    Money money;
};

const runtime::ExerciseTable<Setup, runtime::Tally> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Setup(session); },
    .facts = [](const Setup& setup) { return runFacts(setup.parameters); },
    .load =
        [](runtime::Session& session, Setup& setup) {
            // The click tasks cannot be answered without a mouse.
            if (setup.parameters.byMouse() && !session.commandLine.mousePresent) {
                throw runtime::boxOnly("Mouse is missing!");
            }
        },
    .start =
        [](runtime::Session& session, const Setup& setup) {
            return runtime::StartScreen{.extraLines =
                                            runtime::scoreRuleLines(session, setup.parameters.secondsPerPoint)};
        },
    .play = [](runtime::Session& session, Setup& setup) { return playMoney(session, setup.parameters, setup.money); },
    .end = [](runtime::Session&, const Setup& setup,
              const runtime::Tally& tally) { return ending(setup.parameters, setup.money, tally); },
};

}  // namespace
}  // namespace coins

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, coins::profile, coins::table);
}
