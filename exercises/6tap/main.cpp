// Picture clicking: a picture and the name of a thing in it; the client clicks on the thing.

#include <numeric>
#include <optional>

#include "exercises/6tap/forms.h"
#include "exercises/6tap/score.h"
#include "runtime/exercise.h"
#include "runtime/exercise_file.h"
#include "runtime/notices.h"
#include "runtime/profile.h"
#include "runtime/require.h"
#include "runtime/results.h"
#include "runtime/start_form.h"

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
    runtime::require(items >= tasks, "the picture list holds " + std::to_string(items) + " items for " +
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

/// The order is the program's own, and the exercise table cannot hold it: the table's run ends with the stored result,
/// but here the pictures that were missed may be repeated after it, and the block of the list is read only once the
/// variant is chosen.
void run(runtime::Session& session) {
    const Parameters parameters = readParameters(session);
    const bool levelMode = inLevelMode(session, parameters);
    const bool variants = parameters.has(Option::Variants) && !levelMode;
    runtime::describeRun(session, resultPlan, {.modeWord = parameters.options.word(), .adaptive = levelMode});
    runtime::GetEdateiColors(session, parameters.texts.fromEnd(parameters.colourLine));
    runtime::reachStep(session, runtime::RecordStep::Loaded);

    const int taskCount = session.phase.taskCount;
    const PictureList list = readList(session, parameters);
    Block block{.startOffset = drawStartOffset(parameters.startOffset, session.random),
                .lastLine = parameters.lastLine};
    const int itemCount = list.declared - block.startOffset;
    std::optional<int> variantCount;
    if (!variants && parameters.has(Option::WholeList)) {
        block.toRead = mostItems;
    } else {
        const runtime::Place place(session, "form1:load");
        requireTasks(itemCount, taskCount);
        block.toRead = taskCount;
        if (variants) {
            variantCount = runtime::countVariants(session, itemCount);
        } else {
            block.skip = randomSkip(itemCount, taskCount, session.random);
        }
    }

    const bool offer = parameters.demoInterval >= 1 && runtime::offerAllowed(session);
    const runtime::StartChoice choice = runtime::showStartForm(
        session, {.offer = offer, .offerQuestion = parameters.texts[Text::OfferQuestion], .variants = variantCount});
    if (variants) block.skip = itemCount / *variantCount * (choice.variant - 1);
    std::vector<ListEntry> entries;
    {
        const runtime::Place place(session, "form1:load");
        entries = readBlock(list, block);
        requireTasks(static_cast<int>(entries.size()), taskCount);
    }

    const double demo = choice.offerAccepted ? showDemonstration(session, parameters, entries) : 0;
    std::optional<LevelPicker> picker;
    if (levelMode) picker.emplace(entries);
    const std::vector<int> order =
        taskOrder(session, static_cast<int>(entries.size()), parameters.has(Option::Shuffle) && !levelMode);
    const Round round = playRound(session, parameters, entries, order, picker ? &*picker : nullptr);
    runtime::endRun(session, {.tally = &round.tally, .legend = [&](runtime::Legend& legend) {
                                  legend.set(demoSeconds, demo);
                                  legend.set(demoSecondsAllowed, taskCount * parameters.demoInterval);
                                  if (picker) legend.setLevel(picker->level());
                              }});

    std::vector<int> missed = round.missed;
    runtime::offerRepeats(
        session, [&] { return static_cast<int>(missed.size()); },
        [&] { missed = playRound(session, parameters, entries, missed, nullptr).missed; },
        {.style = repeatStyle, .onlyWhenAsked = true});
}

}  // namespace
}  // namespace tap

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, tap::profile, tap::run);
}
