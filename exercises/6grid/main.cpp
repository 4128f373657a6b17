// Grid marking: every cell of a grid of characters that holds one of the target characters is to be marked.

#include <utility>

#include "exercises/6grid/forms.h"
#include "exercises/6grid/score.h"
#include "runtime/exercise.h"
#include "runtime/laterality.h"
#include "runtime/phases.h"
#include "runtime/profile.h"
#include "runtime/start_form.h"

namespace grid {
namespace {

constexpr runtime::Profile profile{
    .logId = "Matrix",
    .offer = runtime::Offer::Practice,
    // Every file check of this program names "True" as its place; a run-time error's line has the separators of
    // the file check's.
    .errors = {.errorLine = formats::LogLineForm::MonthFirst,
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

/// The program keeps its own order, which the exercise table cannot hold: after the practice come one, two or four
/// blocks of grids, each with a result of its own, and between blocks the target characters and the others change
/// their roles. The table would have to play counted blocks that each end in a stored result.
void run(runtime::Session& session) {
    const Parameters parameters = readParameters(session);
    runtime::describeRun(session, resultPlan(session, parameters), runFacts(session, parameters));
    runtime::showStartForm(session);

    std::optional<runtime::LateralRecord> record;
    if (parameters.has(Option::Laterality)) record.emplace(session, runtime::LateralLayout{false, 5});
    GridRun run{.targets = parameters.targets, .others = parameters.others};
    if (session.phase.practice) {
        playGrids(session, parameters, run);
        runtime::endPractice(session);
    }
    if (record) run.record = &*record;
    for (int block = 0; block < parameters.blockCount(); ++block) {
        if (block > 0) {
            std::swap(run.targets, run.others);
            showBlockChange(session, parameters.texts[textNumber(parameters, Text::BlockChange)]);
            if (record) record->startBlock();
        }
        runtime::startBlock(session, block % 2 + 1);
        const runtime::Tally tally = playGrids(session, parameters, run);
        runtime::endRun(session, {.tally = &tally,
                                  .legend = [&](runtime::Legend& legend) { storeBlock(legend, parameters, tally); }});
    }
}

}  // namespace
}  // namespace grid

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, grid::profile, grid::run);
}
