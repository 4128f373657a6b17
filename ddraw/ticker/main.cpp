#include "ddraw/framework/exercise.h"
#include "ddraw/ticker/scroll_window.h"
#include "ddraw/ticker/typewriter_window.h"
#include "runtime/errors.h"
#include "runtime/results.h"

namespace ticker {
namespace {

/// The one value without a usual meaning that this program measures.
constexpr formats::DefinedValue secondsPerLetter = formats::value15;

constexpr ddraw::Profile profile{
    .caption = "WhoOrWhat:ticker",
    .windowTitle = "WhoOrWhat form1",
    .offersPractice = false,
    .instructionPoints = 13,
    .continuePoints = 13,
    .variantQuestion = {100, 360, 240, 30},
    .hiddenCancelFieldActs = true,
    .results = {.countSentinel = formats::notMeasuredReal, .layout = {.itemsAsReals = true}}};

void prepareRecord(runtime::Session& session, const Alternative& alternative) {
    using enum formats::Feedback;
    using formats::ListFlag;
    using formats::ResultLine;
    formats::GeneralResultRecord& record = session.results.general;
    record[secondsPerLetter] = alternative.charSeconds;
    record.listFlags = {ListFlag::Values, ListFlag::Times, ListFlag::Items};
    record.resultState = ddraw::resultLines({ResultLine::WrongCounts});
    record.stateWord1 = {formats::RunState::MouseOrKeys};
    runtime::noteFeedback(session,
                          {SuccessSound, WarningSound, Praise, ErrorText, Solution, FinalResult, FinalComparison});
    record.modeWord = alternative.options.word();
    record.definitionRecord = 8;
}

ddraw::Exercise load(runtime::Session& session) {
    const Alternative alternative = ReadExerciseFile(session);
    prepareRecord(session, alternative);
    const ItemFile itemFile(base::FieldReader::open(alternative.itemFilePath, session.settings.codePage()),
                            alternative.items, session.random);

    const auto open = [&session, alternative, itemFile](int variant) -> std::unique_ptr<ddraw::PlayWindow> {
        auto items = itemFile.ReadItems(variant, alternative.options.has(Option::Shuffle), session.random);
        if (items.empty() && ddraw::taskCount(session) > 0)
            throw runtime::badFile(alternative.itemFilePath, "too few items");
        Run run(std::move(items), alternative.maxTries, alternative.minPrefix);
        if (alternative.options.has(Option::ScrollMode))
            return std::make_unique<ScrollWindow>(session, alternative, run);
        return std::make_unique<TypewriterWindow>(session, alternative, run);
    };
    return {.variantCount = alternative.options.has(Option::VariantChoice) ? itemFile.variantCount() : 0,
            .OpenPlayWindow = open};
}

}  // namespace
}  // namespace ticker

int main(int argc, char** argv) {
    return ddraw::runExercise(argc, argv, ticker::profile, ticker::load);
}
