#include "exercises/6lookup/parameters.h"

#include "base/file.h"
#include "base/number.h"
#include "runtime/require.h"

namespace lookup {

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 30, .firstIndex = 1});
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    parameters.errorPenalty = base::toInt16(fields.number());
    parameters.answerSeconds = fields.number();
    parameters.pauseSeconds = fields.number();
    parameters.listFile = fields.text();
    fields.text();
    parameters.paletteOffset = base::toInt16(fields.number());
    parameters.length = runLength(session.commandLine.taskCount, parameters.answerSeconds, parameters.pauseSeconds);

    const std::string path = session.textFile(parameters.listFile);
    runtime::checkFile(session, path);
    parameters.directory = readDirectory(base::readLines(path, session.codePage()));
    session.palette.useIndexes(parameters.texts.fromEnd(parameters.paletteOffset));
    parameters.mousePresent = session.commandLine.mousePresent;
    return parameters;
}

std::optional<std::string> limitFault(const Parameters& parameters) {
    if (parameters.answerSeconds > longestLimit) return "Lookup edatei ta zu groß (max. 60)";
    if (parameters.pauseSeconds > longestLimit) return "Lookup edatei tp zu groß (max. 60)";
    return std::nullopt;
}

}  // namespace lookup
