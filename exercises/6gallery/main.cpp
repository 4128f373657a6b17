// Memory for pictures: telling new ones from those seen before, or naming them and recalling the names.

#include "exercises/6gallery/forms.h"
#include "exercises/6gallery/protocol.h"
#include "exercises/6gallery/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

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

/// The material, and the start form's choice, which the archive's tasks and the protocol depend on.
struct Lesson {
    Material material;
    runtime::StartChoice choice;
};

const runtime::ExerciseTable<Lesson, ArchiveRun> table{
    .plan = resultPlan,
    // The alternative is in a cancel record for a fault in the material.
    .read =
        [](runtime::Session& session) {
            return Lesson{.material = readMaterial(session, [&](const Parameters& parameters) {
                              runtime::describeRun(session, resultPlan, runFacts(parameters));
                          })};
        },
    .describedByRead = true,
    .start =
        [](runtime::Session& session, const Lesson& lesson) {
            const Material& material = lesson.material;
            const Parameters& parameters = material.parameters;
            const bool offer =
                parameters.mode == Mode::Archive && parameters.demoTime >= 1 && runtime::offerAllowed(session);
            return runtime::StartScreen{.offer = offer, .offerQuestion = material.texts[Text::OfferQuestion]};
        },
    // The words to be kept in mind are shown before the tasks, and the lists are known once they are.
    .chosen =
        [](runtime::Session& session, Lesson& lesson, const runtime::StartChoice& choice) {
            lesson.choice = choice;
            if (lesson.material.parameters.has(Option::Frames)) presentFrames(session, lesson.material);
            runtime::noteLists(session, listsOfTasks(lesson.material));
        },
    // The demonstration offered is one within the archive's tasks; a run without tasks is only a pause.
    .play =
        [](runtime::Session& session, Lesson& lesson) {
            Material& material = lesson.material;
            ArchiveRun played;
            if (material.taskCount() == 0) {
                played.outcome.rightSums = showPause(session, material);
            } else if (material.parameters.mode == Mode::Archive) {
                played = playArchive(session, material, lesson.choice.offerAccepted);
            } else {
                played.outcome.rightItems = playNewOrSeen(session, material);
            }
            if (!material.frames.empty()) played.outcome.rightFrames = recallFrames(session, material);
            return played;
        },
    .end = [](runtime::Session&, const Lesson& lesson,
              const ArchiveRun& played) { return ending(lesson.material, played.outcome); },
    .afterResult = [](runtime::Session& session, Lesson& lesson,
                      ArchiveRun& played) { writeProtocol(session, lesson.material, played.archive, lesson.choice); },
};

}  // namespace
}  // namespace gallery

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, gallery::profile, gallery::table);
}
