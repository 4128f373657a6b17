// Polyhedra: a wire-frame solid to turn about three axes, and its faces, edges, vertices and name to give.

#include "base/number.h"
#include "base/text.h"
#include "exercises/6solid/forms.h"
#include "exercises/6solid/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/profile.h"
#include "runtime/run/results.h"

namespace solid {
namespace {

constexpr runtime::Profile profile{
    .logId = "6solid",
    .offer = runtime::Offer::Demonstration,
    // The list flags are preset before anything is read.
    .results = {.layout = {.generalOnFourLines = true, .lists = {.help = {.atEnd = ""}}},
                .cancelReplaces = true,
                .listsAtStart = resultPlan.lists},
    .start = {.continueBounds = {270, 430, 100, 30}, .answerOnRelease = true},
};

/// What a run reads and what the start form and the demonstration decide for the tasks.
struct Setup {
    explicit Setup(runtime::Session& session)
        : lesson{.parameters = readParameters(session)},
          helpAllowed(lesson.parameters.has(Option::Help) || session.has(formats::RunMode::HelpOnRequest)),
          offer(lesson.parameters.has(Option::OfferDemonstration) || runtime::offerAllowed(session)) {}
    Setup(const Setup&) = delete;

    Lesson lesson;
    const bool helpAllowed;
    const bool offer;
    bool demonstrated = false;
    double demoSeconds = 0;
    std::vector<TaskSlot> order;
    Typed typed;

    const Parameters& parameters() const { return lesson.parameters; }
    int solidCount() const { return static_cast<int>(lesson.solids.records.size()); }
    /// The seconds that the demonstration of every solid of the range may take.
    double demoLimit() const { return solidCount() * parameters().demoSecondsPerTask; }
};

runtime::StartScreen startScreen(runtime::Session& session, const Setup& setup) {
    runtime::StartScreen screen{.offer = setup.offer};
    if (setup.helpAllowed)
        screen.extraLines.push_back(" " + setup.parameters().texts[static_cast<int>(Text::HelpNote)]);
    if (setup.offer) {
        screen.extraLines.push_back("");
        // A demonstration without seconds per solid has no end of its own: a limit of 0 minutes would mislead.
        if (setup.demoLimit() > 0) {
            screen.extraLines.push_back(
                base::replace(session.texts.demoOfferLine1, " /", base::str(base::ROUNDX(setup.demoLimit() / 60, 0))));
        }
        screen.extraLines.push_back(session.texts.demoOfferLine2);
    }
    return screen;
}

void takeChoice(runtime::Session& session, Setup& setup, const runtime::StartChoice& choice) {
    const Parameters& parameters = setup.parameters();
    // The stored option word says whether help was allowed and whether the demonstration was taken.
    base::Flags<Option> stored = parameters.options;
    stored.set(Option::OfferDemonstration, choice.offerAccepted);
    stored.set(Option::Help, setup.helpAllowed);
    runtime::noteModeWord(session, stored.word());
    // Help is noted as offered once the task form, or the demonstration in it, begins.
    if (setup.helpAllowed) runtime::noteOffer(session, formats::RunState::Help);

    const int solidCount = setup.solidCount();
    setup.order = taskSlots(session.phase.taskCount, setup.lesson.solids.codes);
    std::vector<TaskSlot> demoOrder = taskSlots(solidCount, setup.lesson.solids.codes);
    setup.demonstrated = choice.offerAccepted;
    if (choice.offerAccepted) {
        if (parameters.has(Display::ShuffleDemonstration)) shuffleTasks(demoOrder, solidCount, session.random);
        setup.demoSeconds = showDemonstration(session, setup.lesson, demoOrder);
    }
    // After a demonstration the order is always a new one.
    if (choice.offerAccepted || parameters.has(Display::ShuffleRun)) {
        shuffleTasks(setup.order, solidCount, session.random);
    }
    if (solidCount > 1) setup.typed.name = session.random.between(1, solidCount - 1);
}

runtime::Ending ending(runtime::Session& session, const Setup& setup, const runtime::Tally& tally) {
    return {.tally = &tally,
            .legend =
                [&](runtime::Legend& legend) {
                    // The score is not a points rule's: a task's 20 points are shared among its questions, which
                    // the alternative decides.
                    const ScoreTerms terms{.asked = setup.parameters().asked(),
                                           .timeDivisor = setup.parameters().timeDivisor,
                                           .helpAllowed = setup.helpAllowed,
                                           .demoMinutes = demoMinutes(setup.demoSeconds)};
                    legend.setScore(terms.score(tally.all()));
                    // A run of one task has an empty first half, which keeps its 50 points less the demonstration's.
                    const auto halves = tally.halves();
                    legend.setHalfScores(terms.halfScore(halves ? halves->first : runtime::Totals{.tasks = 0}),
                                         terms.halfScore(halves ? halves->second : tally.all()));
                    if (setup.helpAllowed) legend.setHelpCount(tally.all().helps);
                    if (setup.offer) {
                        legend.set(demoSecondsSpent, setup.demonstrated ? setup.demoSeconds : 0.0);
                        legend.set(demoSecondsExpected,
                                   setup.parameters().demoSecondsPerTask > 0 ? setup.demoLimit() : -1.0);
                    }
                },
            .feedbackLines = {base::trim(session.texts.demoDurationLead) +
                              base::str(base::ROUNDX(setup.demoSeconds, 2)) + session.texts.timeUnit}};
}

const runtime::ExerciseTable<Setup, runtime::Tally> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Setup(session); },
    .facts =
        [](const Setup& setup) {
            // The mean times are per question asked.
            return runtime::RunFacts{.modeWord = setup.parameters().options.word(),
                                     .helpText = true,
                                     .secondsPerPoint = setup.parameters().timeDivisor,
                                     .answersPerTask = setup.parameters().asked()};
        },
    .load = [](runtime::Session& session,
               Setup& setup) { setup.lesson.solids = readSolids(session, setup.parameters()); },
    .start = startScreen,
    .chosen = takeChoice,
    .play =
        [](runtime::Session& session, Setup& setup) {
            return playTasks(session, setup.lesson, setup.order, setup.typed, demoMinutes(setup.demoSeconds),
                             setup.helpAllowed);
        },
    .end = ending,
};

}  // namespace
}  // namespace solid

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, solid::profile, solid::table);
}
