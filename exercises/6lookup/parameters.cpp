#include "exercises/6lookup/parameters.h"

#include "base/file.h"
#include "base/number.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"

namespace lookup {

Parameters readParameters(runtime::Session& session) {
    // A missing file is an error of the loading, reported by the reader that cannot open it.
    auto [texts, fields] =
        runtime::openExerciseFile(session.textFile(session.commandLine.exerciseFile), session.codePage(),
                                  session.commandLine.alternativeNumber, {.capacity = 30, .firstIndex = 1});
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    parameters.errorPenalty = base::toInt16(fields.number());
    parameters.answerSeconds = fields.number();
    parameters.pauseSeconds = fields.number();
    parameters.listFile = fields.text();
    fields.text();
    parameters.paletteOffset = base::toInt16(fields.number());
    parameters.length = runLength(session.commandLine.taskCount, parameters.answerSeconds, parameters.pauseSeconds);
    parameters.mousePresent = session.commandLine.mousePresent;
    return parameters;
}

void readDirectory(runtime::Session& session, Parameters& parameters) {
    // A missing list, like the exercise file, is an error of the loading.
    parameters.directory = readDirectory(base::readLines(session.textFile(parameters.listFile), session.codePage()));
    session.palette.useIndexes(parameters.texts.fromEnd(parameters.paletteOffset));
}

std::optional<std::string> limitFault(const Parameters& parameters) {
    if (parameters.answerSeconds > longestLimit) return "Lookup edatei ta zu groß (max. 60)";
    if (parameters.pauseSeconds > longestLimit) return "Lookup edatei tp zu groß (max. 60)";
    return std::nullopt;
}

}  // namespace lookup
