// Position in space: turning a solid until it stands like its model, or finding its view among six.

#include "exercises/6spatial/forms.h"
#include "runtime/exercise.h"
#include "runtime/profile.h"

namespace spatial {
namespace {

constexpr runtime::Profile profile{
    .logId = "6spatial",
    .offer = runtime::Offer::Practice,
    .results = {.countSentinel = formats::notMeasuredReal, .layout = {.generalOnFourLines = true}},
    .practiceEnd = {.textTop = 176,
                    .continueBounds = nextBounds,
                    .cancelBounds = cancelBounds,
                    .nextButtonPointSize = nextPointSize},
    .palette = {.file = "vgalaage", .fileEntries = paletteSize, .slots = paletteSize},
};

const runtime::ExerciseTable<Lesson, runtime::Tally> table{
    .plan = resultPlan,
    .read = readLesson,
    .facts = [](const Lesson& lesson) { return runFacts(lesson.parameters); },
    .load = loadSolids,
    .play =
        [](runtime::Session& session, Lesson& lesson) {
            return lesson.parameters.has(Option::Choice) ? playChoosing(session, lesson) : playTurning(session, lesson);
        },
    .end = [](runtime::Session&, const Lesson& lesson,
              const runtime::Tally& tally) { return ending(lesson.parameters, tally); },
};

}  // namespace
}  // namespace spatial

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, spatial::profile, spatial::table);
}
