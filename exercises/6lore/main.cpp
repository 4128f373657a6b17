// Knowledge with pictures: naming them, sorting them, and marking those that fit an instruction.

#include <memory>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6lore/forms.h"
#include "exercises/6lore/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/notices.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/item_log.h"
#include "runtime/run/profile.h"
#include "runtime/run/results.h"

namespace lore {
namespace {

constexpr runtime::Profile profile{
    .logId = "6sage",
    .offer = runtime::Offer::Demonstration,
    .start = {.continueBounds = {270, 430, 100, 30}, .answerOnRelease = true},
    .loader = {.capacity = maxItems},
};

/// What the run keeps between its steps: the demonstration, where one was offered, goes into the result.
struct Run {
    Lesson lesson;
    std::optional<Demonstration> demonstration;
};

/// A pass and, for sorting, the log of the tasks that went wrong in it, which a repeat pass plays again.
struct Outcome {
    runtime::Tally tally;
    std::unique_ptr<runtime::ItemLog> log;
};

double demoLimit(const Parameters& parameters) {
    return parameters.demoSeconds < 0 ? 3600 : parameters.demoSeconds;
}

bool offersDemonstration(const runtime::Session& session, const Parameters& parameters) {
    return parameters.mode != Mode::Marking && parameters.demoSeconds != 0 &&
           (runtime::offerAllowed(session) || parameters.has(Option::AlwaysOfferDemonstration));
}

/// The instruction, and the offer of the demonstration.
runtime::StartScreen startScreen(runtime::Session& session, const Parameters& parameters) {
    const bool offer = offersDemonstration(session, parameters);
    runtime::StartScreen screen{.extraLines = runtime::scoreRuleLines(session, parameters.refTime), .offer = offer};
    if (offer) {
        const std::string minutes = base::str(base::toInt(demoLimit(parameters) / 60));
        screen.extraLines.insert(
            screen.extraLines.end(),
            {"", base::replace(session.texts.demoOfferLine1, " /", minutes), session.texts.demoOfferLine2});
    }
    return screen;
}

Outcome playMode(runtime::Session& session, const Lesson& lesson) {
    switch (lesson.parameters.mode) {
        case Mode::ClickLabel:
            return {.tally = playLabelClicking(session, lesson)};
        case Mode::ClickPicture:
            return {.tally = playPictureClicking(session, lesson)};
        case Mode::Marking:
            return {.tally = playMarking(session, lesson)};
        case Mode::Sorting:
            break;
    }
    auto log = std::make_unique<runtime::ItemLog>(session, "formwiederholen:CommandJa_Click");
    runtime::Tally tally = playSorting(session, lesson, *log);
    return {.tally = std::move(tally), .log = std::move(log)};
}

const runtime::ExerciseTable<Run, Outcome> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Run{.lesson = readLesson(session)}; },
    .facts = [](const Run& run) { return runFacts(run.lesson.parameters); },
    // The option word is in a cancel record for a missing marking list; the lists and state bits are set after it,
    // before the pictures and items are read.
    .load = [](runtime::Session& session, Run& run) { readMarking(session, run.lesson); },
    .wholeRun =
        [](runtime::Session& session, Run& run) {
            const Parameters& parameters = run.lesson.parameters;
            if (!parameters.has(Option::DemonstrationOnly)) return false;
            showDemonstration(session, run.lesson, parameters.demoSeconds);
            runtime::writeDemoOnlyResult(session);
            return true;
        },
    .wholeRunAt = runtime::RecordStep::Loaded,
    .prepare =
        [](runtime::Session& session, Run& run) {
            loadItems(session, run.lesson);
            if (offersDemonstration(session, run.lesson.parameters)) {
                run.demonstration = Demonstration{.allowed = demoLimit(run.lesson.parameters)};
            }
        },
    .start = [](runtime::Session& session, const Run& run) { return startScreen(session, run.lesson.parameters); },
    .chosen =
        [](runtime::Session& session, Run& run, const runtime::StartChoice& choice) {
            if (!choice.offerAccepted) return;
            run.demonstration.value().seconds = showDemonstration(session, run.lesson, run.demonstration->allowed);
        },
    .play = [](runtime::Session& session, Run& run) { return playMode(session, run.lesson); },
    // Only the first pass is scored.
    .end =
        [](runtime::Session& session, const Run& run, const Outcome& outcome) {
            const bool repeatFollows = outcome.log && outcome.log->taskCount() > 0;
            return resultEnding(session, run.lesson, run.demonstration, outcome.tally,
                                repeatFollows ? Ending::RepeatFollows : Ending::Final);
        },
    // The sorting tasks that went wrong may then be repeated until they are solved.
    .afterResult =
        [](runtime::Session& session, Run& run, Outcome& outcome) {
            if (!outcome.log) return;
            runtime::ItemLog& log = *outcome.log;
            runtime::offerRepeats(
                session, [&] { return log.taskCount(); },
                [&] {
                    log.startRepeat();
                    playSorting(session, run.lesson, log);
                });
        },
};

}  // namespace
}  // namespace lore

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, lore::profile, lore::table);
}
