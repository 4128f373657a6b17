// Polyhedra: a wire-frame solid to turn about three axes, and its faces, edges, vertices and name to give.

#include "base/number.h"
#include "base/text.h"
#include "exercises/6solid/forms.h"
#include "exercises/6solid/score.h"
#include "runtime/exercise.h"
#include "runtime/profile.h"
#include "runtime/results.h"
#include "runtime/start_form.h"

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

void run(runtime::Session& session) {
    Lesson lesson{.parameters = readParameters(session)};
    const Parameters& parameters = lesson.parameters;
    runtime::describeRun(
        session, resultPlan,
        {.modeWord = parameters.options.word(), .helpText = true, .secondsPerPoint = parameters.timeDivisor});
    lesson.solids = readSolids(session, parameters);
    runtime::reachStep(session, runtime::RecordStep::Loaded);
    const bool helpAllowed = parameters.has(Option::Help) || session.has(formats::RunMode::HelpOnRequest);

    const int solidCount = static_cast<int>(lesson.solids.records.size());
    const double limit = solidCount * parameters.demoSecondsPerTask;
    const bool offer = parameters.has(Option::OfferDemonstration) || runtime::offerAllowed(session);
    runtime::StartScreen screen{.offer = offer};
    if (helpAllowed) screen.extraLines.push_back(" " + parameters.texts[static_cast<int>(Text::HelpNote)]);
    if (offer) {
        screen.extraLines.push_back("");
        // A demonstration without seconds per solid has no end of its own: a limit of 0 minutes would mislead.
        if (limit > 0) {
            screen.extraLines.push_back(
                base::replace(session.texts.demoOfferLine1, " /", base::str(base::ROUNDX(limit / 60, 0))));
        }
        screen.extraLines.push_back(session.texts.demoOfferLine2);
    }
    const runtime::StartChoice choice = runtime::showStartForm(session, screen);
    // The stored option word says whether help was allowed and whether the demonstration was taken.
    base::Flags<Option> stored = parameters.options;
    stored.set(Option::OfferDemonstration, choice.offerAccepted);
    stored.set(Option::Help, helpAllowed);
    runtime::noteModeWord(session, stored.word());
    // Help is noted as offered once the task form, or the demonstration in it, begins.
    if (helpAllowed) runtime::noteOffer(session, formats::RunState::Help);

    std::vector<TaskSlot> order = taskSlots(session.phase.taskCount, lesson.solids.codes);
    std::vector<TaskSlot> demoOrder = taskSlots(solidCount, lesson.solids.codes);
    double demoSeconds = 0;
    if (choice.offerAccepted) {
        if (parameters.has(Display::ShuffleDemonstration)) shuffleTasks(demoOrder, solidCount, session.random);
        demoSeconds = showDemonstration(session, lesson, demoOrder);
    }
    // After a demonstration the order is always a new one.
    if (choice.offerAccepted || parameters.has(Display::ShuffleRun)) shuffleTasks(order, solidCount, session.random);

    Typed typed;
    if (solidCount > 1) typed.name = session.random.between(1, solidCount - 1);
    const int minutes = demoMinutes(demoSeconds);
    const Played played = playTasks(session, lesson, order, typed, minutes, helpAllowed);
    const RunSums& sums = played.sums;
    runtime::endRun(session, {.tally = &played.tally,
                              .legend =
                                  [&](runtime::Legend& legend) {
                                      legend.setScore(sums.score());
                                      if (sums.halfTaken)
                                          legend.setHalfScores(sums.firstHalfScore(), sums.secondHalfScore());
                                      if (sums.helpAllowed) legend.setHelpCount(sums.helps);
                                      if (offer) {
                                          legend.set(demoSecondsSpent, choice.offerAccepted ? demoSeconds : 0.0);
                                          legend.set(demoSecondsExpected,
                                                     parameters.demoSecondsPerTask > 0 ? limit : -1.0);
                                      }
                                  },
                              .feedbackLines = {base::trim(session.texts.demoDurationLead) +
                                                base::str(base::ROUNDX(demoSeconds, 2)) + session.texts.timeUnit}});
}

}  // namespace
}  // namespace solid

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, solid::profile, solid::run);
}
