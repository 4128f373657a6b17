#include "exercises/6shapes/parameters.h"

#include "formats/text_file.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"

namespace shapes {
namespace {

HelpMode helpMode(const runtime::Session& session, base::Flags<Option> options) {
    const bool allowed = session.has(formats::RunMode::HelpOnRequest);
    if (options.has(Option::HelpAtStart) && (allowed || options.has(Option::HelpWhateverTheSettings))) {
        return HelpMode::AtStart;
    }
    if (allowed) return HelpMode::OnRequest;
    return session.has(formats::RunMode::HelpAfterAnswer) ? HelpMode::AfterAnswer : HelpMode::None;
}

}  // namespace

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 41, .skippedFields = 1});
    Parameters parameters{.typeMask = formats::fntonum(fields.text()),
                          .options = runtime::readOptions<Option>(fields),
                          .secondsPerPoint = fields.number(),
                          .timeLimit = fields.number(),
                          .feedbackTime = fields.number(),
                          .texts = std::move(texts)};
    fields.skipFields(1);
    parameters.help = helpMode(session, parameters.options);
    parameters.helpAfterAnswerAllowed = session.has(formats::RunMode::HelpAfterAnswer);

    runtime::require(parameters.secondsPerPoint != 0, "The seconds per point must not be 0");
    runtime::require(session.commandLine.taskCount > 0, "The task count must be at least 1");
    return parameters;
}

void useColours(runtime::Session& session, const Parameters& parameters) {
    session.palette.useIndexes(parameters.texts.fromEnd(0));
}

}  // namespace shapes
