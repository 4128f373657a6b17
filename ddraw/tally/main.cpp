#include "base/text.h"
#include "ddraw/framework/exercise.h"
#include "ddraw/tally/belt_window.h"
#include "platform/message_box.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/texts.h"

namespace tally {
namespace {

constexpr ddraw::Profile profile{
    .caption = "tally", .windowTitle = "tally form1", .results = {.layout = {.timesAsCounts = true}}};

using enum formats::Feedback;

/// The panel passes on whatever feedback the settings ask for, and gives these kinds whatever they say.
constexpr runtime::ResultPlan plan{
    .definition = 10,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
    .feedback = base::Flags<formats::Feedback>(~0),
    .feedbackAlways = {Praise, ErrorText, Solution, AnswerTime, Score, FinalResult, FinalComparison},
    .input = runtime::Input::MouseOrKeys,
    .lines = ddraw::resultLines({})};

ddraw::Exercise load(runtime::Session& session) {
    const Alternative alternative = ReadExerciseFile(session);
    const runtime::RunFacts facts{.modeWord = alternative.options.word()};
    if (alternative.options.has(Option::Refused)) {
        // The record of a refused alternative holds its option word and nothing else of the plan.
        runtime::describeRun(session, {}, facts);
        platform::messageBox("Variante mit Bitmaps existiert nicht", std::string(profile.caption));
        ddraw::writerdatcancel(session);
    }
    runtime::describeRun(session, plan, facts);

    const int seconds = static_cast<int>(Schedule::ofRun(session.commandLine.taskCount).runDuration);
    return {.variantCount = alternative.variantRows,
            .textLines = {"", runtime::fillInCount(alternative.texts.duration, std::to_string(seconds))},
            .OpenPlayWindow = [&session, alternative](int variant) {
                return std::make_unique<BeltWindow>(session, alternative, variant);
            }};
}

}  // namespace
}  // namespace tally

int main(int argc, char** argv) {
    return ddraw::runExercise(argc, argv, tally::profile, tally::load);
}
