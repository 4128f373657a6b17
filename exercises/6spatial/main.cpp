// Position in space: turning a solid until it stands like its model, or finding its view among six.

#include "exercises/6spatial/forms.h"
#include "runtime/exercise.h"
#include "runtime/phases.h"
#include "runtime/profile.h"
#include "runtime/start_form.h"

namespace spatial {
namespace {

constexpr runtime::Profile profile{
    .logId = "6spatial",
    .offer = runtime::Offer::Practice,
    .results = {.countSentinel = formats::notMeasuredReal, .layout = {.generalOnFourLines = true}},
    .palette = {.file = "vgalaage", .fileEntries = paletteSize, .slots = paletteSize},
};

void run(runtime::Session& session) {
    const Lesson lesson = readLesson(session);
    describeRun(session, lesson.parameters);
    runtime::showStartForm(session);

    const auto play = lesson.parameters.has(Option::Choice) ? playChoosing : playTurning;
    if (session.phase.practice) {
        play(session, lesson);
        showPracticeEnd(session);
        runtime::startMainPhase(session);
    }
    writeResult(session, lesson.parameters, play(session, lesson));
}

}  // namespace
}  // namespace spatial

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, spatial::profile, spatial::run);
}
