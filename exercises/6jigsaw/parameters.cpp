#include "exercises/6jigsaw/parameters.h"

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/require.h"

namespace jigsaw {

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 41});
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    parameters.pieceCount = base::toInt16(fields.number());
    parameters.timeUnit = fields.number();
    parameters.taskTimeout = fields.number();
    parameters.feedbackPause = fields.number();
    parameters.helpLimit = base::toInt16(fields.number());
    parameters.helpDuration = fields.number();
    parameters.pictureSource = base::trim(fields.text());
    fields.skipFields(1);
    parameters.colourLine = base::toInt16(fields.number());
    if (parameters.pictureSource.empty()) {
        parameters.ownCount = base::toInt16(fields.number());
        while (!fields.atEnd()) {
            const std::string line = fields.line();
            if (line.starts_with('*')) break;
            parameters.ownLines.push_back(line);
        }
    }
    // Each second would be worth infinitely many points.
    runtime::require(parameters.timeUnit != 0, "the seconds that cost a point must not be 0");
    runtime::require(parameters.pieceCount >= 1, "a picture needs at least one piece");
    return parameters;
}

}  // namespace jigsaw
