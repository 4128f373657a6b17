#include "ddraw/framework/exercise.h"
#include "ddraw/signgrove/drive_window.h"
#include "runtime/results.h"

namespace signgrove {
namespace {

constexpr ddraw::Profile profile{.caption = "signgrove", .windowTitle = "ball form1", .trimsInstruction = true};

void prepareRecord(runtime::Session& session, const Alternative& alternative) {
    using enum formats::Feedback;
    formats::GeneralResultRecord& record = session.results.general;
    record.listFlags = {formats::ListFlag::Values};
    record.variantLetter = alternative.variantLetter;
    record.resultState = ddraw::resultLines({formats::ResultLine::RightCount});
    record.stateWord1 = {formats::RunState::MouseOrKeys};
    runtime::noteFeedback(session, {Praise, ErrorText, Solution, FinalResult, FinalComparison});
    record.modeWord = alternative.options.word();
    record.definitionRecord = 5;
}

ddraw::Exercise load(runtime::Session& session) {
    const Alternative alternative = ReadExerciseFile(session);
    prepareRecord(session, alternative);
    return {
        .OpenPlayWindow = [&session, alternative](int) { return std::make_unique<DriveWindow>(session, alternative); }};
}

}  // namespace
}  // namespace signgrove

int main(int argc, char** argv) {
    return ddraw::runExercise(argc, argv, signgrove::profile, signgrove::load);
}
