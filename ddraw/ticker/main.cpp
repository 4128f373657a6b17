#include "ddraw/framework/exercise.h"
#include "ddraw/ticker/scroll_window.h"
#include "ddraw/ticker/typewriter_window.h"
#include "runtime/run/errors.h"
#include "runtime/run/result_plan.h"

namespace ticker {
namespace {

constexpr ddraw::Profile profile{
    .caption = "WhoOrWhat:ticker",
    .windowTitle = "WhoOrWhat form1",
    .offersPractice = false,
    .instructionPoints = 13,
    .continuePoints = 13,
    .variantQuestion = {100, 360, 240, 30},
    .hiddenCancelFieldActs = true,
    .results = {.countSentinel = formats::notMeasuredReal, .layout = {.itemsAsReals = true}}};

using enum formats::Feedback;

constexpr runtime::ResultPlan plan{
    .definition = 8,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = {SuccessSound, WarningSound, Praise, ErrorText, Solution, FinalResult, FinalComparison},
    .input = runtime::Input::MouseOrKeys,
    .lines = ddraw::resultLines({formats::ResultLine::WrongCounts})};

ddraw::Exercise load(runtime::Session& session) {
    const Alternative alternative = ReadExerciseFile(session);
    runtime::describeRun(session, plan, {.modeWord = alternative.options.word()});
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
