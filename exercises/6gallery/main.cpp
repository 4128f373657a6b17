// Memory for pictures: telling new ones from those seen before, or naming them and recalling the names.

#include "exercises/6gallery/forms.h"
#include "exercises/6gallery/protocol.h"
#include "exercises/6gallery/score.h"
#include "runtime/exercise.h"
#include "runtime/profile.h"
#include "runtime/start_form.h"

namespace gallery {
namespace {

constexpr runtime::Profile profile{
    .logId = "6gallery",
    .offer = runtime::Offer::Demonstration,
    .errors = {.reading = {.pictureSet = "module1:fnxfile"}},
    .results = {.countSentinel = formats::notMeasuredReal},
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

Archive playArchive(runtime::Session& session, Material& material, bool demonstration) {
    if (demonstration) showDemonstration(session, material);
    announceNaming(session, material, demonstration);
    Archive archive = askForNames(session, material);

    if (material.parameters.orderFlags.has(OrderFlag::ShuffleBeforeRecall)) mix(material.order, session.random);
    if (material.parameters.pauseTime >= 1) showPause(session, material);
    announceRecall(session, material);
    playRecall(session, material, archive);
    return archive;
}

void run(runtime::Session& session) {
    Material material = readMaterial(session);
    describeRun(session, material.parameters);
    const runtime::StartChoice choice = introduce(session, material);
    if (material.parameters.has(Option::Frames)) presentFrames(session, material);

    Archive archive;
    session.results.general.listFlags.set(formats::ListFlag::Items, material.taskCount() > 0);
    if (material.taskCount() == 0) {
        showPause(session, material);
    } else if (material.parameters.mode == Mode::Archive) {
        archive = playArchive(session, material, choice.offerAccepted);
    } else {
        playNewOrSeen(session, material);
    }
    if (!material.frames.empty()) recallFrames(session, material);

    writeResult(session, material);
    writeProtocol(session, material, archive);
}

}  // namespace
}  // namespace gallery

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, gallery::profile, gallery::run);
}
