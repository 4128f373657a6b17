#include "ddraw/bouncer/court_window.h"
#include "ddraw/framework/exercise.h"
#include "runtime/results.h"

namespace bouncer {
namespace {

constexpr ddraw::Profile profile{.caption = "bouncer", .titleLimits = {.top = -30, .right = 660}};

void prepareRecord(runtime::Session& session, const Alternative& alternative) {
    using formats::Feedback;
    using formats::RunState;
    const bool adapts = alternative.physics.levelsAdapt;
    runtime::noteFeedback(session, {Feedback::FinalResult, Feedback::FinalComparison});
    base::Flags<Feedback> feedback(session.results.general.feedbackWord);
    feedback.set(Feedback::Score, alternative.options.has(Option::ShowHits));
    feedback.set(Feedback::SuccessSound, alternative.options.has(Option::Sounds));
    feedback.set(Feedback::WarningSound, alternative.options.has(Option::Sounds));

    formats::GeneralResultRecord& record = session.results.general;
    record.listFlags = {formats::ListFlag::Values};
    record.listFlags.set(formats::ListFlag::LevelText, adapts);
    record.variantLetter = "V";
    record.resultState = ddraw::resultLines({});
    record.stateWord1 = {RunState::Mouse};
    record.stateWord1.set(RunState::Adaptive, adapts);
    record.stateWord2 = record.stateWord1;
    record.feedbackWord = feedback.word();
    record.modeWord = alternative.options.word();
    record.definitionRecord = 3;
}

ddraw::Exercise load(runtime::Session& session) {
    const Alternative alternative = ReadExerciseFile(session);
    prepareRecord(session, alternative);
    return {
        .OpenPlayWindow = [&session, alternative](int) { return std::make_unique<CourtWindow>(session, alternative); }};
}

}  // namespace
}  // namespace bouncer

int main(int argc, char** argv) {
    return ddraw::runExercise(argc, argv, bouncer::profile, bouncer::load);
}
