// Concepts, logic and sayings: choosing the concept that answers a question, drawing conclusions from statements,
// and learning which text belongs to a saying.

#include <algorithm>

#include "exercises/6reason/forms.h"
#include "exercises/6reason/rules.h"
#include "runtime/exercise.h"
#include "runtime/profile.h"

namespace reason {
namespace {

constexpr runtime::Profile profile{
    .logId = "Logik",
    .offer = runtime::Offer::Practice,
    .errors = {.missingFileLine = formats::LogLineForm::MonthFirstJoined,
               .errorTitle = "",
               .form = {.load = "Form1: Form_Load", .loadFileCheck = "Form1: Load", .paint = "Form1: Form_Paint"},
               .reading = {.texts = "Modul1: prbinput", .textsCheck = "Modul1: prbinput"}},
    // A missing instruction is a fault of the painting that reads it.
    .start = {.titleLimits = {.top = -10, .right = runtime::designWidth}, .instructionChecked = false},
    .practiceEnd = {.textTop = 220,
                    .pointSize = 18,
                    .continueBounds = {270, 380, 100, 30},
                    .withoutCancelButton = true},
};

/// The practice of the logic tasks has at most two of them, those of the concepts one.
constexpr int mostLogicPractice = 2;

runtime::StartScreen startScreen(runtime::Session& session, const Parameters& parameters) {
    runtime::StartScreen screen;
    if (parameters.exercise == Exercise::Sayings) {
        screen.offer = false;
    } else {
        screen.extraLines = runtime::scoreRuleLines(session, parameters.scoreDivisor);
    }
    if (parameters.exercise != Exercise::Logic) {
        screen.variants = runtime::countVariants(session, parameters.fileTaskCount);
    }
    return screen;
}

/// The run is the program's own: its alternatives are three exercises and a browser, whose plans differ in the score,
/// the lists and the steps at which they enter the record, and the sayings show a demonstration in place of a practice
/// and shuffle their order after it.
void run(runtime::Session& session) {
    Alternative alternative = readAlternative(session);
    runtime::describeRun(session, planOf(alternative.parameters), runFacts(alternative.parameters));
    openRecords(session, alternative);
    runtime::reachStep(session, runtime::RecordStep::Loaded);
    const Parameters& parameters = alternative.parameters;
    if (parameters.browser()) return browseSayings(session, parameters, alternative.records);

    const runtime::StartScreen screen = startScreen(session, parameters);
    const runtime::StartChoice choice = runtime::showStartForm(session, screen);
    const int taskCount = session.commandLine.taskCount;
    const int variants = screen.variants.value_or(1);
    Outcome outcome;
    switch (parameters.exercise) {
        case Exercise::Concepts: {
            const std::vector<ConceptTask> tasks = [&] {
                const runtime::Place place(session, "Form1: Form_Load");
                return readConceptTasks(alternative.records, parameters, taskCount, variants, choice.variant);
            }();
            outcome = runtime::runPhases(session, [&] { return playConcepts(session, parameters, tasks); });
            break;
        }
        case Exercise::Logic: {
            const int practiceRows = std::clamp(session.commandLine.alternativeOption, 0, mostLogicPractice);
            const std::vector<LogicTask> tasks = [&] {
                const runtime::Place place(session, "Form1: Form_Load");
                return readLogicTasks(alternative.records, parameters, taskCount + practiceRows);
            }();
            outcome = runtime::runPhases(session, [&] { return playLogic(session, parameters, tasks, practiceRows); });
            break;
        }
        case Exercise::Sayings: {
            std::vector<Saying> sayings = [&] {
                const runtime::Place place(session, "Form1: swei");
                return readSayings(alternative.records, parameters.fileTaskCount, taskCount, variants, choice.variant);
            }();
            const double demoSeconds = showSayingDemo(session, parameters, sayings);
            shuffleSayings(sayings, taskCount, session.random);
            outcome = playSayings(session, parameters, sayings);
            outcome.demoSeconds = demoSeconds;
            break;
        }
    }
    runtime::endRun(session, ending(parameters, outcome));
}

}  // namespace
}  // namespace reason

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, reason::profile, reason::run);
}
