#include "exercises/6dots/parameters.h"

#include <algorithm>

#include "base/number.h"
#include "exercises/6dots/rules.h"
#include "platform/message_box.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"

namespace dots {

std::string Parameters::labelSequence() const {
    std::string sequence;
    // A task of fewer than six points shows those it has.
    for (int label = 0; label < std::min(pointCount(), 6); ++label) {
        sequence += (label > 0 ? "-" : "") + labels[label];
    }
    return sequence + "...";
}

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session);
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    parameters.errorPenalty = fields.number();
    parameters.timeLimit = fields.number();
    parameters.autoNextDelay = fields.number();
    const int pointCount = base::toInt16(fields.number());
    parameters.radius = base::toInt16(fields.number());
    parameters.spreadFactor = fields.number();
    const int colourLineOffset = base::toInt16(fields.number());
    runtime::require(pointCount >= 1, "a task needs at least one point");
    for (int label = 0; label < pointCount; ++label) parameters.labels.push_back(fields.text());
    // Otherwise labelling the points, or laying them out, would never end.
    runtime::require(pointCount < 8 || parameters.has(Option::Nearest) || parameters.has(Option::Second) ||
                         parameters.has(Option::Third),
                     "eight points or more need one of the option bits 1 to 3");
    runtime::require(parameters.spreadFactor >= 0, "the spread factor must not be negative");
    runtime::require(parameters.radius >= 1, "the radius must be at least 1");
    session.palette.useIndexes(parameters.texts.fromEnd(colourLineOffset));
    return parameters;
}

void layOut(Parameters& parameters) {
    const auto spacing = layoutSpacing(parameters.pointCount(), parameters.radius);
    if (!spacing) {
        // Not a fault of the program's work but of the alternative: the box alone says so, and nothing is logged.
        throw runtime::boxOnly(" Efile Error: N of points and/or radius too high!");
    }
    parameters.spacing = *spacing;
}

}  // namespace dots
