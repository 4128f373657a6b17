#include "base/text.h"
#include "ddraw/framework/exercise.h"
#include "ddraw/tally/belt_window.h"
#include "platform/message_box.h"

namespace tally {
namespace {

constexpr ddraw::Profile profile{
    .caption = "tally", .windowTitle = "tally form1", .results = {.layout = {.timesAsCounts = true}}};

void prepareRecord(runtime::Session& session) {
    using enum formats::Feedback;
    // The panel gives these kinds of feedback whatever the settings say.
    constexpr base::Flags always{Praise, ErrorText, Solution, AnswerTime, Score, FinalResult, FinalComparison};
    formats::GeneralResultRecord& record = session.results.general;
    record.listFlags = {formats::ListFlag::Values, formats::ListFlag::Times};
    record.resultState = ddraw::resultLines({});
    record.stateWord1 = {formats::RunState::MouseOrKeys};
    record.feedbackWord = session.settings.feedbackFlags.word() | always.word();
    record.definitionRecord = 10;
}

ddraw::Exercise load(runtime::Session& session) {
    const Alternative alternative = ReadExerciseFile(session);
    session.results.general.modeWord = alternative.options.word();
    if (alternative.options.has(Option::Refused)) {
        platform::messageBox("Variante mit Bitmaps existiert nicht", std::string(profile.caption));
        ddraw::writerdatcancel(session);
    }
    prepareRecord(session);

    const int seconds = static_cast<int>(Schedule::ofRun(session.commandLine.taskCount).runDuration);
    return {.variantCount = alternative.variantRows,
            .textLines = {"", base::replace(alternative.texts.duration, "/", std::to_string(seconds))},
            .OpenPlayWindow = [&session, alternative](int variant) {
                return std::make_unique<BeltWindow>(session, alternative, variant);
            }};
}

}  // namespace
}  // namespace tally

int main(int argc, char** argv) {
    return ddraw::runExercise(argc, argv, tally::profile, tally::load);
}
