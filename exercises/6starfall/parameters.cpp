#include "exercises/6starfall/parameters.h"

#include <algorithm>
#include <utility>

#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/session.h"

namespace starfall {

Parameters readParameters(base::FieldReader& fields) {
    Parameters read;
    read.options = runtime::readOptions<Option>(fields);
    read.stepSeconds = std::min(fields.number(), slowestStep);
    read.colourLineOffset = fields.integer();
    return read;
}

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 30, .lastIndexWhenFull = -1});
    Parameters parameters = readParameters(fields);
    parameters.texts = std::move(texts);
    session.palette.useIndexes(parameters.texts.fromEnd(parameters.colourLineOffset));
    return parameters;
}

Layout layoutOf(const Parameters& parameters, bool adaptiveBySettings) {
    Layout layout;
    layout.adaptive = adaptiveBySettings || parameters.has(Option::Adaptive);
    layout.showLevel = layout.adaptive && parameters.has(Option::ShowLevel);
    layout.showCounters = parameters.has(Option::Counters);
    layout.apronWidth = 1 + parameters.has(Option::WiderApron) + parameters.has(Option::WidestApron);
    layout.catcherRow = upperRow + parameters.has(Option::LowerByOne) + 2 * parameters.has(Option::LowerByTwo) +
                        3 * parameters.has(Option::LowerByThree);
    layout.catcherRow = std::min(layout.catcherRow, lowestRow);
    if (layout.catcherRow >= firstRowWithoutCounters) layout.showCounters = layout.showLevel = false;
    return layout;
}

}  // namespace starfall
