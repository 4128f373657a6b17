#include "exercises/6balance/parameters.h"

#include "base/number.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"

namespace balance {

int Parameters::positions() const {
    if (options.has(Option::SixPositions)) return 6;
    return options.has(Option::FourPositions) ? 4 : 3;
}

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 41});
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    parameters.timeDivisor = fields.number();
    parameters.colourLineOffset = base::toInt16(fields.number());
    if (parameters.timeDivisor == 0) {
        // It divides the task time into the points that time costs.
        throw runtime::badFile(session.textFile(session.commandLine.exerciseFile), "time divisor 0");
    }
    return parameters;
}

void applyColours(runtime::Session& session, const Parameters& parameters) {
    // A bad index names no file: the exercise file is closed by now.
    const runtime::Place place(session, session.whereabouts.place);
    session.palette.useIndexes(parameters.texts.fromEnd(parameters.colourLineOffset));
}

}  // namespace balance
