#include "exercises/6bearing/parameters.h"

#include "base/number.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"

namespace bearing {
namespace {

std::optional<int> fixedDirection(int value, bool random) {
    if (random || value == -1) return std::nullopt;
    runtime::require(value >= 0 && value < directionCount, "a direction must lie between -1 and 7");
    return value;
}

void readPositions(base::FieldReader& fields, Parameters& parameters) {
    const bool ring = parameters.has(Option::RingLayout);
    const std::string first = fields.text();
    if (!first.starts_with('*') && base::val(first) >= 0) {
        parameters.compass = {static_cast<double>(base::toInt16(base::val(first))),
                              static_cast<double>(base::toInt16(fields.number()))};
        if (!ring)
            parameters.pointer = {static_cast<double>(base::toInt16(fields.number())),
                                  static_cast<double>(base::toInt16(fields.number()))};
    } else if (ring) {
        parameters.compass = {230, 240};
    }
    if (ring) parameters.pointer = parameters.compass;
}

}  // namespace

std::vector<std::string> Parameters::directionWords() const {
    std::vector<std::string> words;
    for (int index = 0; index < directionCount; ++index) words.push_back(texts[static_cast<int>(Text::North) + index]);
    return words;
}

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session);
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    const int step = base::toInt16(fields.number());
    const int needleDir = fields.integer();
    const int pointerDir = fields.integer();
    parameters.colourLine = base::toInt16(fields.number());
    readPositions(fields, parameters);

    if (parameters.has(Option::OwnStep)) parameters.stepDegrees = step;
    parameters.fixedNeedleDir = fixedDirection(needleDir, parameters.has(Option::RandomNeedle));
    if (parameters.has(Option::ReadTask)) {
        // With both standing still, every task would be the same.
        const bool random = parameters.has(Option::RandomPointer) || !parameters.has(Option::RandomNeedle);
        parameters.fixedPointerDir = fixedDirection(pointerDir, random);
    }
    return parameters;
}

void useColours(runtime::Session& session, const Parameters& parameters) {
    session.palette.useIndexes(parameters.texts.fromEnd(parameters.colourLine));
}

}  // namespace bearing
