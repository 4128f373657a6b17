#include "ddraw/framework/exercise.h"
#include "ddraw/signgrove/drive_window.h"
#include "runtime/run/result_plan.h"

namespace signgrove {
namespace {

constexpr ddraw::Profile profile{.caption = "signgrove", .windowTitle = "ball form1", .trimsInstruction = true};

using enum formats::Feedback;

constexpr runtime::ResultPlan plan{.definition = 5,
                                   .lists = {formats::ListFlag::Values},
                                   .feedback = {Praise, ErrorText, Solution, FinalResult, FinalComparison},
                                   .input = runtime::Input::MouseOrKeys,
                                   .lines = ddraw::resultLines({formats::ResultLine::RightCount})};

ddraw::Exercise load(runtime::Session& session) {
    const Alternative alternative = ReadExerciseFile(session);
    runtime::describeRun(session, plan,
                         {.modeWord = alternative.options.word(), .variantLetter = alternative.variantLetter});
    return {
        .OpenPlayWindow = [&session, alternative](int) { return std::make_unique<DriveWindow>(session, alternative); }};
}

}  // namespace
}  // namespace signgrove

int main(int argc, char** argv) {
    return ddraw::runExercise(argc, argv, signgrove::profile, signgrove::load);
}
