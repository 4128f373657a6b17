// Picture clicking: a picture and the name of a thing in it; the client clicks on the thing.

#include <numeric>
#include <optional>

#include "base/number.h"
#include "exercises/6tap/forms.h"
#include "exercises/6tap/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/notices.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/profile.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"

namespace tap {
namespace {

constexpr runtime::Profile profile{
    .logId = "6tap",
    .offer = runtime::Offer::Demonstration,
    .errors = {.source = "Tapper"},
    .results = {.countSentinel = formats::notMeasuredReal,
                .layout = {.endListLine = false,
                           .levelTextEndsLine = true,
                           .cancelListsOnOwnLine = true,
                           .lists = {.level = {.atEnd = ""}}},
                .noListsInRepeatPass = true,
                .mostTaskLines = 40},
    .start = {.answerOnRelease = true},
};

/// The repeat offer has the count, the note and the question on lines of their own.
const runtime::RepeatStyle repeatStyle{.leadTop = 112, .questionTop = 192, .noteTop = 144};

bool inLevelMode(const runtime::Session& session, const Parameters& parameters) {
    return parameters.has(Option::LevelMode) &&
           (session.has(formats::RunMode::Adaptive) || parameters.has(Option::LevelModeAlways));
}

PictureList readList(runtime::Session& session, const Parameters& parameters) {
    base::FieldReader reader = runtime::openTextFile(session, session.textFile(parameters.listFile), "form1:load");
    return readPictureList(reader);
}

void requireTasks(int items, int tasks) {
    runtime::require(items >= tasks, "the picture list holds " + std::to_string(items) +
                                         std::string(base::formForCount(items, " item", " items")) + " for " +
                                         std::to_string(tasks) + " tasks");
}

/// Each position swaps with one drawn from the whole block.
std::vector<int> taskOrder(runtime::Session& session, int count, bool shuffled) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    if (shuffled) {
        for (int& entry : order) std::swap(entry, order[static_cast<int>(count * session.random.unit())]);
    }
    return order;
}

/// What the run keeps between its steps: the list is read before the start form, the block of it once the variant is
/// chosen; the demonstration's seconds and the level go into the result.
struct Run {
    Parameters parameters;
    bool levelMode = false;
    bool variants = false;
    int taskCount = 0;
    PictureList list;
    Block block;
    int itemCount = 0;
    std::optional<int> variantCount;
    std::vector<ListEntry> entries;
    double demoSeconds = 0;
    std::optional<LevelPicker> picker;
    std::vector<int> order;
};

void readChosenBlock(Run& run) {
    run.entries = readBlock(run.list, run.block);
    requireTasks(static_cast<int>(run.entries.size()), run.taskCount);
}

/// Reads the list and chooses the part of it that the run may play.
void prepareBlock(runtime::Session& session, Run& run) {
    const Parameters& parameters = run.parameters;
    const int taskCount = run.taskCount = session.phase.taskCount;
    run.list = readList(session, parameters);
    run.block = {.startOffset = drawStartOffset(parameters.startOffset, session.random),
                 .lastLine = parameters.lastLine};
    run.itemCount = run.list.declared - run.block.startOffset;
    const runtime::Place place(session, "form1:load");
    if (!run.variants && parameters.has(Option::WholeList)) {
        run.block.toRead = mostItems;
    } else {
        requireTasks(run.itemCount, taskCount);
        run.block.toRead = taskCount;
        if (run.variants) {
            run.variantCount = runtime::countVariants(session, run.itemCount);
            return;
        }
        run.block.skip = randomSkip(run.itemCount, taskCount, session.random);
    }
    // Without variants the block is read as the start form loads, before the offer; a variant's only once chosen.
    readChosenBlock(run);
}

/// Reads the chosen block, shows the demonstration if it was accepted, and sets the order of the tasks.
void takeChoice(runtime::Session& session, Run& run, const runtime::StartChoice& choice) {
    const Parameters& parameters = run.parameters;
    if (run.variants) {
        run.block.skip = run.itemCount / *run.variantCount * (choice.variant - 1);
        const runtime::Place place(session, "form1:load");
        readChosenBlock(run);
    }
    if (choice.offerAccepted) run.demoSeconds = showDemonstration(session, parameters, run.entries);
    if (run.levelMode) run.picker.emplace(run.entries);
    run.order =
        taskOrder(session, static_cast<int>(run.entries.size()), parameters.has(Option::Shuffle) && !run.levelMode);
}

const runtime::ExerciseTable<Run, Round> table{
    .plan = resultPlan,
    .read =
        [](runtime::Session& session) {
            Run run{.parameters = readParameters(session)};
            run.levelMode = inLevelMode(session, run.parameters);
            run.variants = run.parameters.has(Option::Variants) && !run.levelMode;
            return run;
        },
    .facts =
        [](const Run& run) {
            return runtime::RunFacts{.modeWord = run.parameters.options.word(), .adaptive = run.levelMode};
        },
    .load =
        [](runtime::Session& session, Run& run) {
            runtime::GetEdateiColors(session, run.parameters.texts.fromEnd(run.parameters.colourLine));
        },
    .prepare = prepareBlock,
    .start =
        [](runtime::Session& session, const Run& run) {
            return runtime::StartScreen{.offer = run.parameters.demoInterval >= 1 && runtime::offerAllowed(session),
                                        .offerQuestion = run.parameters.texts[Text::OfferQuestion],
                                        .variants = run.variantCount};
        },
    .chosen = takeChoice,
    .play =
        [](runtime::Session& session, Run& run) {
            return playRound(session, run.parameters, run.entries, run.order, run.picker ? &*run.picker : nullptr);
        },
    .end =
        [](runtime::Session&, const Run& run, const Round& round) {
            return runtime::Ending{.tally = &round.tally, .legend = [&run, &round](runtime::Legend& legend) {
                                       legend.set(demoSeconds, run.demoSeconds);
                                       legend.set(demoSecondsAllowed, run.taskCount * run.parameters.demoInterval);
                                       if (run.picker) legend.setLevel(run.picker->level());
                                       // Its first half holds no task, and so none missed.
                                       if (round.tally.halfTask() == 0 && round.tally.all().tasks > 0) {
                                           legend.setFirstHalfWrong(0);
                                       }
                                   }};
        },
    // The pictures that were missed may be repeated.
    .afterResult =
        [](runtime::Session& session, Run& run, Round& round) {
            std::vector<int> missed = round.missed;
            runtime::offerRepeats(
                session, [&] { return static_cast<int>(missed.size()); },
                [&] { missed = playRound(session, run.parameters, run.entries, missed, nullptr).missed; },
                {.style = repeatStyle, .onlyWhenAsked = true});
        },
};

}  // namespace
}  // namespace tap

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, tap::profile, tap::table);
}
