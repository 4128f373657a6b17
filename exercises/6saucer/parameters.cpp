#include "exercises/6saucer/parameters.h"

#include <algorithm>
#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"
#include "runtime/run/session.h"

namespace saucer {

Parameters readParameters(base::FieldReader& fields) {
    Parameters read;
    read.options = runtime::readOptions<Option>(fields);
    fields.skipFields(1);
    read.stepSeconds = std::min(fields.number(), longestSeconds);
    read.longestWait = std::min(fields.number(), longestSeconds);
    read.smallestStep = std::max(fields.integer(), 1);
    read.largestStep = std::max(fields.integer(), 1);
    if (read.largestStep < read.smallestStep) std::swap(read.smallestStep, read.largestStep);
    read.size = fields.integer();
    for (double& weight : read.weights) weight = fields.number();
    if (read.weightSum() <= 0) read.weights = {1, 1, 1, 1};
    read.colourLineOffset = fields.integer();
    // The frames and the squares need a size, and the object must start inside a quadrant.
    runtime::require(read.size >= 1 && read.size <= largestSize, "The size of the object must lie within 1 to 100");
    return read;
}

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 21});
    // Both state words have the pointer's bit once the alternative is found, before its line is read: a fault in the
    // line leaves a cancel record that names them.
    runtime::noteOffer(session, formats::RunState::Mouse);
    runtime::noteOfferTaken(session, formats::RunState::Mouse);
    Parameters parameters = readParameters(fields);
    parameters.texts = std::move(texts);
    const std::string& colours = parameters.texts.fromEnd(parameters.colourLineOffset);
    session.palette.useIndexes(colours);
    const std::vector<std::string> indexes = base::split(colours, ',');
    for (size_t slot = 0; slot < parameters.colourIndexes.size() && slot < indexes.size(); ++slot) {
        parameters.colourIndexes[slot] = base::toInt(base::val(indexes[slot]));
    }
    return parameters;
}

}  // namespace saucer
