// Grid marking: every cell of a grid of characters that holds one of the target characters is to be marked.

#include <optional>
#include <utility>

#include "exercises/6grid/forms.h"
#include "exercises/6grid/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/phases.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/laterality.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"

namespace grid {
namespace {

constexpr runtime::Profile profile{
    .logId = "Matrix",
    .offer = runtime::Offer::Practice,
    // Every file check of this program names "True" as its place; a run-time error's line has the separators of
    // the file check's.
    .errors = {.errorLine = formats::LogLineForm::MonthFirst,
               .settingsChecked = false,
               // The stroke font is opened without a check: a missing one is an error of the form that loads it.
               .pictureFilesChecked = false,
               .form = {.loadFileCheck = "True", .paint = "True"},
               .reading = {.palette = "True"}},
    .results = {.countSentinel = formats::notMeasuredReal,
                .layout = {.endListLine = false},
                .taskCountRecord = true,
                .appendResults = true},
    // The title before a practice climbs until it would leave the play area.
    .start = {.titleLimits = {.top = -10, .right = 640}},
};

bool mouseMarking(const runtime::Session& session, const Parameters& parameters) {
    return parameters.has(Option::MouseMarking) && session.commandLine.mousePresent;
}

runtime::RunFacts runFacts(const runtime::Session& session, const Parameters& parameters) {
    base::Flags<Option> mode = parameters.options;
    // Keyboard marking is noted as such in the mode word.
    if (!mouseMarking(session, parameters)) mode.set(Option::MouseMarking, false);
    runtime::RunFacts facts{.modeWord = mode.word()};
    if (mouseMarking(session, parameters)) facts.offered.set(formats::RunState::Mouse);
    return facts;
}

/// What the run keeps between its steps: the plan and facts, which depend on the alternative and the settings, the
/// record of the marks on each side, and the grids' characters, whose roles change between blocks.
struct Run {
    Parameters parameters;
    runtime::ResultPlan plan;
    runtime::RunFacts facts;
    std::optional<runtime::LateralRecord> record;
    GridRun grid;
};

// After the practice come one, two or four blocks of grids, each with a result of its own.
const runtime::ExerciseTable<Run, runtime::Tally> table{
    .read =
        [](runtime::Session& session) {
            Run run{.parameters = readParameters(session)};
            run.plan = resultPlan(session, run.parameters);
            run.facts = runFacts(session, run.parameters);
            return run;
        },
    .planOf = [](const Run& run) -> const runtime::ResultPlan& { return run.plan; },
    .facts = [](const Run& run) { return run.facts; },
    .chosen =
        [](runtime::Session& session, Run& run, const runtime::StartChoice&) {
            const Parameters& parameters = run.parameters;
            if (parameters.has(Option::Laterality)) run.record.emplace(session, runtime::LateralLayout{false, 5});
            run.grid = {.targets = parameters.targets, .others = parameters.others};
        },
    .play = [](runtime::Session& session, Run& run) { return playGrids(session, run.parameters, run.grid); },
    .blocks = [](const Run& run) { return run.parameters.blockCount(); },
    // The practice's marks are no part of the record; between blocks the target characters and the others change
    // their roles.
    .nextBlock =
        [](runtime::Session& session, Run& run, int block) {
            if (run.record) run.grid.record = &*run.record;
            if (block > 0) {
                std::swap(run.grid.targets, run.grid.others);
                showBlockChange(session, run.parameters.texts[textNumber(run.parameters, Text::BlockChange)]);
                if (run.record) run.record->startBlock();
            }
            return block % 2 + 1;
        },
    .end =
        [](runtime::Session&, const Run& run, const runtime::Tally& tally) {
            return runtime::Ending{.tally = &tally, .legend = [&run, &tally](runtime::Legend& legend) {
                                       storeBlock(legend, run.parameters, tally);
                                   }};
        },
};

}  // namespace
}  // namespace grid

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, grid::profile, grid::table);
}
