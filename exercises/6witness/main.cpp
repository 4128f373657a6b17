// Eyewitness: a street scene to watch, then questions on what it showed.

#include "base/code_page.h"
#include "base/file.h"
#include "exercises/6witness/forms.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/answer.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/results.h"

namespace witness {
namespace {

constexpr runtime::Profile profile{
    .logId = "WhoOrWhat",
    // Only the scene's sounds are looked for before they are played; any other missing file is a fault of the
    // step that reads it.
    .errors = {.missingFiles = runtime::MissingFiles::OwnChecks, .colourLineHeading = "6witness"},
    // The start sets the lists and the input bit before anything is read.
    .results = {.cancelReplaces = true,
                .listsAtStart = {formats::ListFlag::Values, formats::ListFlag::Times},
                .offeredAtStart = {formats::RunState::MouseOrKeys}},
    // The scene's colours come from the colour table as the full-screen programs read it, but a number beyond it is a
    // fault of the load.
    .palette = {.slots = 16, .reading = runtime::ColourReading::Lenient, .indexBeyondTableIsError = true},
};

/// What the record holds from the start: the lists of per cents and of the chance of a guess, the feedback that the
/// program gives, answers by mouse or keys, and the table's record that explains the score.
constexpr runtime::ResultPlan resultPlan{
    .definition = 5,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::Score,
                 formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .input = runtime::Input::MouseOrKeys,
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightCount, formats::ResultLine::Score, formats::ResultLine::Comparison},
};

inline constexpr formats::DefinedValue questionsAsked = formats::value10;
inline constexpr formats::DefinedValue sceneSeconds = formats::value15;

/// A missing file is the fault of the step that opens it, which names it.
base::FieldReader openRaw(runtime::Session& session, const std::string& name, std::string_view step) {
    const std::string path = session.textFile(name);
    const runtime::Place place(session, step, path);
    return base::FieldReader(base::readFile(path), path);
}

/// The alternative, its scene file open at the first scene of the chosen variant, and the sayings of the run.
struct Setup {
    explicit Setup(runtime::Session& session) : parameters(readParameters(session)) {}
    Setup(const Setup&) = delete;

    Parameters parameters;
    std::optional<base::FieldReader> sceneFile;
    SceneHead head;
    int variants = 1;
    std::vector<Saying> sayings;
    SceneSetup scenes;
};

/// The scene file's head, and as many variants as it has scenes for: an offer without letters could only be
/// cancelled.
void readScenes(runtime::Session& session, Setup& setup) {
    setup.sceneFile = openRaw(session, setup.parameters.sceneFile, profile.errors.form.load);
    setup.head = readSceneHead(*setup.sceneFile);
    // The colours follow the scene file's head, the variants them.
    takeColours(session, setup.parameters);
    setup.variants = std::min(setup.head.sections / std::max(session.phase.taskCount, 1), 26);
    const runtime::Place place(session, "form1:ReadRestOfList", session.textFile(setup.parameters.sceneFile));
    runtime::require(setup.variants >= 1, "The scene file has fewer scenes than the run has tasks");
}

/// Skips to the chosen variant's scenes and reads the sayings of the run.
void prepareVariant(runtime::Session& session, Setup& setup, int variant) {
    const int variants = setup.variants;
    for (int i = 0; i < setup.head.sections / variants * (variant - 1); ++i) runtime::lweg(*setup.sceneFile, 1);
    base::FieldReader sayingsFile = openRaw(session, setup.parameters.sayingsFile, "form1:ReadRestOfList");
    const formats::VariantMode mode = session.settings.runModeSelection;
    setup.sayings = readSayings(sayingsFile, session.phase.taskCount, [&](int blocks) {
        if (mode == formats::VariantMode::First) return 0;
        if (mode == formats::VariantMode::Second) return 1;
        return variants > 1 ? variant - 1 : randomInt(session.random, blocks) - 1;
    });
    setup.scenes = {.head = &setup.head,
                    .headItemCount = setup.head.headItems,
                    .signCount = setup.parameters.signCount,
                    .sayings = &setup.sayings};
    for (int i = 1; i <= 20; ++i) {
        setup.scenes.replacementAuthors.push_back(base::encode(setup.parameters.texts[i], session.codePage()));
    }
}

/// Each task is a scene and the questions on it, booked as one task once they are answered.
RunCounts playScenes(runtime::Session& session, Setup& setup) {
    const int taskCount = session.phase.taskCount;
    RunCounts counts(taskCount, setup.parameters.questionsAsked());
    Carry carry;
    for (int taskNo = 1; taskNo <= taskCount; ++taskNo) {
        session.phase.taskNo = taskNo;
        const Scene scene = prepareScene(setup.scenes, readSceneRecord(*setup.sceneFile, setup.scenes.headItemCount),
                                         taskNo, session.random);
        showScene(session, setup.parameters, setup.scenes, scene, carry);
        askQuestions(session, setup.parameters, scene, counts);
        const runtime::Answer task = counts.endTask();
        runtime::answer(session, counts.tally(), task);
    }
    return counts;
}

const runtime::ExerciseTable<Setup, RunCounts> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Setup(session); },
    .facts = [](const Setup& setup) { return runtime::RunFacts{.modeWord = setup.parameters.options.word()}; },
    .load = readScenes,
    .start = [](runtime::Session&, const Setup& setup) { return runtime::StartScreen{.variants = setup.variants}; },
    .chosen = [](runtime::Session& session, Setup& setup,
                 const runtime::StartChoice& choice) { prepareVariant(session, setup, choice.variant); },
    .play = playScenes,
    .end =
        [](runtime::Session& session, const Setup& setup, const RunCounts& counts) {
            const int taskCount = session.phase.taskCount;
            // A run in which no question was asked stores nothing of its tasks.
            return runtime::Ending{.legend =
                                       [&](runtime::Legend& legend) {
                                           counts.store(legend);
                                           legend.set(questionsAsked, setup.parameters.questionsAsked());
                                           legend.set(sceneSeconds, setup.parameters.sceneSeconds);
                                       },
                                   .tasksDone = taskCount,
                                   .taskNo = counts.answered() ? taskCount + 1 : runtime::recordSoFar(session).taskNo};
        },
};

}  // namespace
}  // namespace witness

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, witness::profile, witness::table);
}
