// Eyewitness: a street scene to watch, then questions on what it showed.

#include "base/code_page.h"
#include "base/file.h"
#include "exercises/6witness/forms.h"
#include "runtime/errors.h"
#include "runtime/exercise.h"
#include "runtime/exercise_file.h"
#include "runtime/profile.h"
#include "runtime/result_plan.h"
#include "runtime/results.h"
#include "runtime/start_form.h"

namespace witness {
namespace {

constexpr runtime::Profile profile{
    .logId = "WhoOrWhat",
    // Only the scene's sounds are looked for before they are played; any other missing file is a fault of the
    // step that reads it.
    .errors = {.missingFiles = runtime::MissingFiles::OwnChecks, .colourLineHeading = "6witness"},
    .results = {.cancelReplaces = true},
    .palette = runtime::fullScreenPalette,
};

/// The result's state word.
constexpr int resultState = 0b011000010111;

/// What the record holds from the start: the lists of per cents and of the chance of a guess, the feedback that the
/// program gives, answers by mouse or keys, and the table's record that explains the score.
constexpr runtime::ResultPlan resultPlan{
    .definition = 5,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = {formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
                 formats::Feedback::ErrorText, formats::Feedback::Solution, formats::Feedback::Score,
                 formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .input = runtime::Input::MouseOrKeys,
    .lines = base::Flags<formats::ResultLine>(resultState),
};

inline constexpr formats::DefinedValue questionsAsked = formats::value10;
inline constexpr formats::DefinedValue sceneSeconds = formats::value15;

/// A missing file is the fault of the step that opens it, which names it.
base::FieldReader openRaw(runtime::Session& session, const std::string& name, std::string_view step) {
    const std::string path = session.textFile(name);
    const runtime::Place place(session, step, path);
    return base::FieldReader(base::readFile(path), path);
}

void run(runtime::Session& session) {
    Parameters parameters = readParameters(session);
    runtime::describeRun(session, resultPlan, {.modeWord = parameters.options.word()});
    base::FieldReader sceneFile = openRaw(session, parameters.sceneFile, profile.errors.form.load);
    const SceneHead head = readSceneHead(sceneFile);
    const int taskCount = session.phase.taskCount;
    const int variants = std::min(head.sections / std::max(taskCount, 1), 26);
    {
        // Before any variant is offered: an offer without letters could only be cancelled.
        const runtime::Place place(session, "form1:ReadRestOfList", session.textFile(parameters.sceneFile));
        runtime::require(variants >= 1, "The scene file has fewer scenes than the run has tasks");
    }

    const runtime::StartChoice choice = runtime::showStartForm(session, {.variants = variants});
    for (int i = 0; i < head.sections / variants * (choice.variant - 1); ++i) runtime::lweg(sceneFile, 1);

    base::FieldReader sayingsFile = openRaw(session, parameters.sayingsFile, "form1:ReadRestOfList");
    const formats::VariantMode mode = session.settings.runModeSelection;
    const std::vector<Saying> sayings = readSayings(sayingsFile, taskCount, [&](int blocks) {
        if (mode == formats::VariantMode::First) return 0;
        if (mode == formats::VariantMode::Second) return 1;
        return variants > 1 ? choice.variant - 1 : randomInt(session.random, blocks) - 1;
    });

    SceneSetup setup{
        .head = &head, .headItemCount = head.headItems, .signCount = parameters.signCount, .sayings = &sayings};
    for (int i = 1; i <= 20; ++i) {
        setup.replacementAuthors.push_back(base::encode(parameters.texts[i], session.codePage()));
    }

    RunCounts counts(taskCount, parameters.questionsAsked());
    Carry carry;
    for (int taskNo = 1; taskNo <= taskCount; ++taskNo) {
        session.phase.taskNo = taskNo;
        const Scene scene =
            prepareScene(setup, readSceneRecord(sceneFile, setup.headItemCount), taskNo, session.random);
        showScene(session, parameters, setup, scene, carry);
        askQuestions(session, parameters, scene, counts);
        runtime::recordTask(session, counts.endTask());
    }
    const std::optional<int> taskNo = counts.answered() ? std::optional(taskCount + 1) : std::nullopt;
    runtime::endRun(session, {.legend =
                                  [&](runtime::Legend& legend) {
                                      counts.store(legend);
                                      legend.set(questionsAsked, parameters.questionsAsked());
                                      legend.set(sceneSeconds, parameters.sceneSeconds);
                                  },
                              .tasksDone = taskCount,
                              .taskNo = taskNo.value_or(runtime::recordSoFar(session).taskNo)});
}

}  // namespace
}  // namespace witness

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, witness::profile, witness::run);
}
