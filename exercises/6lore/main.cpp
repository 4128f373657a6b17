// Knowledge with pictures: naming them, sorting them, and marking those that fit an instruction.

#include "base/number.h"
#include "base/text.h"
#include "exercises/6lore/forms.h"
#include "exercises/6lore/score.h"
#include "runtime/exercise.h"
#include "runtime/item_log.h"
#include "runtime/notices.h"
#include "runtime/profile.h"
#include "runtime/results.h"
#include "runtime/start_form.h"

namespace lore {
namespace {

constexpr runtime::Profile profile{
    .logId = "6sage",
    .offer = runtime::Offer::Demonstration,
    .start = {.continueBounds = {270, 430, 100, 30}, .answerOnRelease = true},
    .loader = {.capacity = maxItems},
};

/// The instruction, and the demonstration if it is offered and wanted.
std::optional<Demonstration> introduce(runtime::Session& session, const Lesson& lesson) {
    const Parameters& parameters = lesson.parameters;
    const bool offer = parameters.mode != Mode::Marking && parameters.demoSeconds != 0 &&
                       (runtime::offerAllowed(session) || parameters.has(Option::AlwaysOfferDemonstration));
    const double demoLimit = parameters.demoSeconds < 0 ? 3600 : parameters.demoSeconds;

    runtime::StartScreen screen{.extraLines = runtime::scoreRuleLines(session, parameters.refTime), .offer = offer};
    std::optional<Demonstration> demonstration;
    if (offer) {
        const std::string minutes = base::str(base::toInt(demoLimit / 60));
        screen.extraLines.insert(
            screen.extraLines.end(),
            {"", base::replace(session.texts.demoOfferLine1, " /", minutes), session.texts.demoOfferLine2});
        demonstration = Demonstration{.allowed = demoLimit};
    }
    if (runtime::showStartForm(session, screen).offerAccepted) {
        demonstration.value().seconds = showDemonstration(session, lesson, demoLimit);
    }
    return demonstration;
}

/// Only the first pass is scored; the tasks that went wrong may then be repeated until they are solved.
void sortAndRepeat(runtime::Session& session, const Lesson& lesson, const std::optional<Demonstration>& demonstration) {
    runtime::ItemLog log(session, "formwiederholen:CommandJa_Click");
    const runtime::Tally tally = playSorting(session, lesson, log);
    writeResult(session, lesson, demonstration, tally, log.taskCount() > 0 ? Ending::RepeatFollows : Ending::Final);
    runtime::offerRepeats(
        session, [&] { return log.taskCount(); },
        [&] {
            log.startRepeat();
            playSorting(session, lesson, log);
        });
}

/// The program keeps its own order, not the runtime's: a run may be only the demonstration, the demonstration comes
/// after the start form if the client takes it up, and failed sorting tasks are repeated after the result is stored.
void run(runtime::Session& session) {
    Lesson read = readLesson(session);
    const Parameters& parameters = read.parameters;
    runtime::describeRun(session, resultPlan, runFacts(parameters));
    // The option word is in a cancel record for a missing marking list; the lists and state bits are set after it,
    // before the pictures and items are read.
    readMarking(session, read);
    runtime::reachStep(session, runtime::RecordStep::Loaded);
    loadItems(session, read);
    const Lesson& lesson = read;
    if (parameters.has(Option::DemonstrationOnly)) {
        showDemonstration(session, lesson, parameters.demoSeconds);
        return runtime::writeDemoOnlyResult(session);
    }

    const std::optional<Demonstration> demonstration = introduce(session, lesson);
    switch (parameters.mode) {
        case Mode::ClickLabel:
            return writeResult(session, lesson, demonstration, playLabelClicking(session, lesson));
        case Mode::ClickPicture:
            return writeResult(session, lesson, demonstration, playPictureClicking(session, lesson));
        case Mode::Marking:
            return writeResult(session, lesson, demonstration, playMarking(session, lesson));
        case Mode::Sorting:
            return sortAndRepeat(session, lesson, demonstration);
    }
}

}  // namespace
}  // namespace lore

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, lore::profile, lore::run);
}
