// Concepts, logic and sayings: choosing the concept that answers a question, drawing conclusions from statements,
// and learning which text belongs to a saying.

#include <algorithm>
#include <optional>

#include "exercises/6reason/forms.h"
#include "exercises/6reason/rules.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/palette.h"
#include "runtime/run/profile.h"
#include "runtime/run/results.h"

namespace reason {
namespace {

constexpr runtime::Profile profile{
    .logId = "Logik",
    .offer = runtime::Offer::Practice,
    .errors = {.missingFileLine = formats::LogLineForm::MonthFirstJoined,
               .errorTitle = "",
               .settingsChecked = false,
               .form = {.load = "Form1: Form_Load", .loadFileCheck = "Form1: Load", .paint = "Form1: Form_Paint"},
               .reading = {.texts = "Modul1: prbinput", .textsCheck = "Modul1: prbinput"}},
    // The presets follow the settings: a cancel for their absence names no variant.
    .results = {.variantLetterWithSettings = true},
    // A missing instruction is a fault of the painting that reads it.
    .start = {.titleLimits = {.top = -10, .right = runtime::designWidth}, .instructionChecked = false},
    .practiceEnd = {.textTop = 220,
                    .pointSize = 18,
                    .continueBounds = {270, 380, 100, 30},
                    .withoutCancelButton = true},
};

/// The practice of the logic tasks has at most two of them, those of the concepts one.
constexpr int mostLogicPractice = 2;

/// What the run keeps between its steps: the variants counted before the start form, and the tasks of the chosen one,
/// read as the alternative's exercise reads them.
struct Run {
    Alternative alternative;
    std::optional<int> variants;
    std::vector<ConceptTask> concepts;
    int practiceRows = 0;
    std::vector<LogicTask> logic;
    std::vector<Saying> sayings;
    double demoSeconds = 0;
};

runtime::StartScreen startScreen(runtime::Session& session, const Run& run) {
    const Parameters& parameters = run.alternative.parameters;
    runtime::StartScreen screen{.variants = run.variants};
    if (parameters.exercise == Exercise::Sayings) {
        screen.offer = false;
    } else {
        screen.extraLines = runtime::scoreRuleLines(session, parameters.scoreDivisor);
    }
    return screen;
}

/// Reads the tasks of the chosen variant; the sayings show their demonstration in place of a practice, and shuffle
/// their order after it.
void readTasks(runtime::Session& session, Run& run, const runtime::StartChoice& choice) {
    const Parameters& parameters = run.alternative.parameters;
    base::FieldReader& records = run.alternative.records;
    const int taskCount = session.commandLine.taskCount;
    const int variants = run.variants.value_or(1);
    switch (parameters.exercise) {
        case Exercise::Concepts: {
            const runtime::Place place(session, "Form1: Form_Load");
            run.concepts = readConceptTasks(records, parameters, taskCount, variants, choice.variant);
            return;
        }
        case Exercise::Logic: {
            run.practiceRows = std::clamp(session.commandLine.alternativeOption, 0, mostLogicPractice);
            const runtime::Place place(session, "Form1: Form_Load");
            run.logic = readLogicTasks(records, parameters, taskCount + run.practiceRows);
            return;
        }
        case Exercise::Sayings: {
            {
                const runtime::Place place(session, "Form1: swei");
                run.sayings = readSayings(records, parameters.fileTaskCount, taskCount, variants, choice.variant);
            }
            run.demoSeconds = showSayingDemo(session, parameters, run.sayings);
            shuffleSayings(run.sayings, taskCount, session.random);
            return;
        }
    }
}

Outcome play(runtime::Session& session, const Run& run) {
    const Parameters& parameters = run.alternative.parameters;
    switch (parameters.exercise) {
        case Exercise::Concepts:
            return playConcepts(session, parameters, run.concepts);
        case Exercise::Logic:
            return playLogic(session, parameters, run.logic, run.practiceRows);
        case Exercise::Sayings:
            break;
    }
    Outcome outcome = playSayings(session, parameters, run.sayings);
    outcome.demoSeconds = run.demoSeconds;
    return outcome;
}

// The alternatives are three exercises and a browser, whose plans differ in the score, the lists and the steps at
// which they enter the record.
const runtime::ExerciseTable<Run, Outcome> table{
    .read = [](runtime::Session& session) { return Run{.alternative = readAlternative(session)}; },
    .planOf = [](const Run& run) -> const runtime::ResultPlan& { return planOf(run.alternative.parameters); },
    .facts = [](const Run& run) { return runFacts(run.alternative.parameters); },
    .load = [](runtime::Session& session, Run& run) { openRecords(session, run.alternative); },
    .wholeRun =
        [](runtime::Session& session, Run& run) {
            const Parameters& parameters = run.alternative.parameters;
            if (!parameters.browser()) return false;
            browseSayings(session, parameters, run.alternative.records);
            return true;
        },
    .wholeRunAt = runtime::RecordStep::Loaded,
    .prepare =
        [](runtime::Session& session, Run& run) {
            const Parameters& parameters = run.alternative.parameters;
            if (parameters.browser()) return;
            if (parameters.exercise != Exercise::Logic) {
                run.variants = runtime::countVariants(session, parameters.fileTaskCount);
            }
            // The colours follow the header's steps, the practice on offer among them: a fault in them leaves a
            // record that has it.
            if (parameters.exercise != Exercise::Sayings && runtime::offerAllowed(session)) {
                runtime::noteOffer(session, formats::RunState::Practice);
            }
            session.palette.useIndexes(parameters.colours);
        },
    .start = startScreen,
    .chosen = readTasks,
    .play = play,
    .end = [](runtime::Session&, const Run& run,
              const Outcome& outcome) { return ending(run.alternative.parameters, outcome); },
};

}  // namespace
}  // namespace reason

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, reason::profile, reason::table);
}
