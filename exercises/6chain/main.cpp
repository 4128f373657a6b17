// Sequences: items come one by one at a fixed rhythm, and the client reacts to those that continue the rule or break
// the order: texts, characters, pictures, lamps, group words and dates.

#include "base/date_time.h"
#include "exercises/6chain/forms.h"
#include "exercises/6chain/group_list.h"
#include "exercises/6chain/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/person.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

namespace chain {
namespace {

/// The per cent of items without error, over the run and its halves.
inline constexpr runtime::ResultPlan resultPlan{
    .definition = runtime::percentRightDefinition,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Items},
    .feedback = {formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::Score, formats::ResultLine::Comparison},
    // The task form sets the list flags and the bits of the mouse and the adaptation as it loads.
    .noted = {.lists = runtime::RecordStep::TaskForm, .states = runtime::RecordStep::TaskForm},
};

using runtime::Session;

constexpr runtime::Profile profile{
    .logId = "Folge",
    .offer = runtime::Offer::Practice,
    .errors = {.errorLine = formats::LogLineForm::MonthFirstJoined,
               .missingFileLine = formats::LogLineForm::MonthFirstJoined,
               // Its reports carry the program's own title.
               .errorTitle = "6chain",
               .form = runtime::spacedFormPlaces,
               .reading = {.texts = "Modul1: prbinput",
                           // The texts are looked for before they are read.
                           .textsCheck = "Modul1: prbinput",
                           .palette = "Modul1: readPal64",
                           .pictureFile = "vector: fngrafin"}},
    // A cancel after a written result replaces it: "R.DAT" only ever holds one run. The presets come after the
    // settings: a cancel for their absence names no variant.
    .results = {.layout = {.lists = {.level = {.atEnd = ""}}},
                .cancelReplaces = true,
                .variantLetterWithSettings = true},
    // The title before a practice climbs until it would leave the play area.
    .start = {.titleLimits = {.top = -10, .right = runtime::designWidth}},
    .dialect = vec::dialects::arithmetic,
    .loader = vec::loaders::sequence,
};

struct Setup {
    explicit Setup(Session& session)
        : parameters(readParameters(session, rest)),
          adaptive(session.has(formats::RunMode::Adaptive)),
          mouse(session.commandLine.mousePresent) {}
    Setup(const Setup&) = delete;

    base::FieldReader rest{""};
    Parameters parameters;
    bool adaptive;
    bool mouse;
    /// Built once: the practice and the counted run show the same items.
    Sequence sequence;
    LampWalk lamps{0};
};

void load(Session& session, Setup& setup) {
    Parameters& parameters = setup.parameters;
    loadMaterial(session, parameters, setup.rest);
    const base::DateTime now = runtime::currentDateTime();
    const int today = base::dateToJulian(runtime::fndt(parameters.dates.format), parameters.dates.format, now.year);
    setup.sequence = buildSequence(parameters, session.random, today, now.year);
    checkTargets(parameters, setup.sequence);
    setup.lamps = LampWalk(parameters.itemMax);
}

runtime::StartScreen startScreen(Session& session, const Setup& setup) {
    runtime::StartScreen screen{.offer = runtime::offerAllowed(session, runtime::PracticeNumber::Switch)};
    if (setup.parameters.kind == Kind::Groups) {
        screen.extraLines = groupLines(setup.parameters.groups, setup.sequence.firstGroup, setup.sequence.lastGroup);
    }
    return screen;
}

RunCount play(Session& session, Setup& setup) {
    RunCount count = playSequence(session, setup.parameters, setup.sequence, setup.lamps);
    if (session.phase.practice) showPracticeEnd(session, count.feedbackLines(setup.parameters.texts));
    return count;
}

const runtime::ExerciseTable<Setup, RunCount> table{
    .plan = resultPlan,
    .read = [](Session& session) { return Setup(session); },
    .facts = [](const Setup& setup) { return runFacts(setup.parameters, setup.adaptive, setup.mouse); },
    .load = load,
    .start = startScreen,
    .play = play,
    .end =
        [](Session&, const Setup& setup, const RunCount& count) {
            return runtime::Ending{
                .legend = [&](runtime::Legend& legend) { storeLegend(legend, setup.parameters, count); },
                .feedbackLines = count.feedbackLines(setup.parameters.texts),
                .tasksDone = count.targets()};
        },
    .practiceEnd = runtime::PracticeEnd::OwnScreen,
};

}  // namespace
}  // namespace chain

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, chain::profile, chain::table);
}
