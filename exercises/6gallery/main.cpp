// Memory for pictures: telling new ones from those seen before, or naming them and recalling the names.

#include "exercises/6gallery/forms.h"
#include "exercises/6gallery/protocol.h"
#include "exercises/6gallery/score.h"
#include "runtime/exercise.h"
#include "runtime/profile.h"
#include "runtime/result_plan.h"
#include "runtime/start_form.h"

namespace gallery {
namespace {

constexpr runtime::Profile profile{
    .logId = "6gallery",
    .offer = runtime::Offer::Demonstration,
    .errors = {.reading = {.pictureSet = "module1:fnxfile"}},
    // The answer to the demonstration offer ends the list line.
    .results = {.countSentinel = formats::notMeasuredReal, .offerAnswerEndsLists = true},
    .start = {.questionBounds = {0, 433, 400, 33}, .answerOnRelease = true},
    .dialect = vec::dialects::archive,
    .loader = vec::loaders::archive,
    .fillOnlyInPlayArea = true,
};

runtime::StartChoice introduce(runtime::Session& session, const Material& material) {
    const Parameters& parameters = material.parameters;
    const bool offer = parameters.mode == Mode::Archive && parameters.demoTime >= 1 && runtime::offerAllowed(session);
    return runtime::showStartForm(session, {.offer = offer, .offerQuestion = material.texts[Text::OfferQuestion]});
}

struct ArchiveRun {
    Archive archive;
    Outcome outcome;
};

ArchiveRun playArchive(runtime::Session& session, Material& material, bool demonstration) {
    if (demonstration) showDemonstration(session, material);
    announceNaming(session, material, demonstration);
    ArchiveRun run{.archive = askForNames(session, material)};

    if (material.parameters.orderFlags.has(OrderFlag::ShuffleBeforeRecall)) mix(material.order, session.random);
    if (material.parameters.pauseTime >= 1) run.outcome.rightSums = showPause(session, material);
    announceRecall(session, material);
    run.outcome.rightItems = playRecall(session, material, run.archive);
    return run;
}

// The program has an order of its own, so it does not run as a table: what it offers is a demonstration within the
// archive's tasks rather than a practice, the words to be kept in mind are shown before the tasks and asked for after
// them, a run without tasks is only a pause, and the protocol follows the result.
void run(runtime::Session& session) {
    Material material = readMaterial(session, [&](const Parameters& parameters) {
        runtime::describeRun(session, resultPlan, runFacts(parameters));
    });
    runtime::reachStep(session, runtime::RecordStep::Loaded);
    const runtime::StartChoice choice = introduce(session, material);
    if (material.parameters.has(Option::Frames)) presentFrames(session, material);

    runtime::noteLists(session, listsOfTasks(material));
    ArchiveRun played;
    if (material.taskCount() == 0) {
        played.outcome.rightSums = showPause(session, material);
    } else if (material.parameters.mode == Mode::Archive) {
        played = playArchive(session, material, choice.offerAccepted);
    } else {
        played.outcome.rightItems = playNewOrSeen(session, material);
    }
    if (!material.frames.empty()) played.outcome.rightFrames = recallFrames(session, material);

    runtime::endRun(session, ending(material, played.outcome));
    writeProtocol(session, material, played.archive, choice);
}

}  // namespace
}  // namespace gallery

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, gallery::profile, gallery::run);
}
