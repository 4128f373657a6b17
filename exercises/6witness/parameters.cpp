#include "exercises/6witness/parameters.h"

#include "base/text.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/profile.h"
#include "runtime/run/session.h"

namespace witness {

using runtime::require;

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 21});
    Parameters parameters{.texts = std::move(texts)};
    parameters.options = runtime::readOptions<Option>(fields);
    parameters.questionsPerTask = fields.integer();
    parameters.sceneSeconds = fields.number();
    fields.number();
    parameters.convoyStep = fields.integer();
    parameters.signCount = fields.integer();
    parameters.sceneFile = base::trim(fields.text());
    parameters.sayingsFile = base::trim(fields.text());
    const int paletteOffset = fields.integer();
    const int colourOffset = fields.integer();
    require(parameters.questionsPerTask >= 1 && parameters.questionsPerTask <= 10, "1 to 10 questions per task");
    require(parameters.signCount >= 0 && parameters.signCount <= 6, "At most 6 signs");
    parameters.colours = parameters.texts.fromEnd(paletteOffset);
    parameters.questionColours = parameters.texts.fromEnd(colourOffset);
    return parameters;
}

void takeColours(runtime::Session& session, Parameters& parameters) {
    // The scene file is still open, and a fault in either line names it.
    const std::string sceneFile = session.textFile(parameters.sceneFile);
    {
        const runtime::Place place(session, session.profile.errors.form.load, sceneFile);
        session.palette.useIndexes(parameters.colours);
    }
    runtime::GetEdateiColors(session, parameters.questionColours, parameters.questionPalette, sceneFile);
}

}  // namespace witness
