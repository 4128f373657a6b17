// Position in space: turning a solid until it stands like its model, or finding its view among six.

#include "exercises/6spatial/forms.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

namespace spatial {
namespace {

/// The tally's points are the deviations, or 50 a verdict step where points are scored: the score is their mean.
constexpr runtime::ResultPlan resultPlan{
    .definition = 30,  // mean deviation in percent
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Solution,
                 formats::Feedback::AnswerTime, formats::Feedback::Spare, formats::Feedback::FinalResult,
                 formats::Feedback::FinalComparison},
    .input = runtime::Input::MouseOrKeys,
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::MeanTime, formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .meanPoints = true,
    // The scene is read before the run's lists and state bits are set; the colour line after them.
    .noted = {.lists = runtime::RecordStep::Loaded, .states = runtime::RecordStep::Loaded},
};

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
    .prepare = useColours,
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
