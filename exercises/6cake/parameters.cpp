#include "exercises/6cake/parameters.h"

#include <algorithm>

#include "base/number.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"

namespace cake {

bool piecesAllowed(int pieces, bool evenOnly) {
    return pieces >= 2 && pieces <= cake::maxPieces && 360 % pieces == 0 && (!evenOnly || pieces % 2 == 0);
}

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 21});
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    parameters.minPieces = base::toInt16(fields.number());
    parameters.maxPieces = base::toInt16(fields.number());
    parameters.waveCount = base::toInt16(fields.number());
    fields.number();
    fields.number();
    const int colourLineOffset = base::toInt16(fields.number());

    const int low = std::min(parameters.minPieces, parameters.maxPieces);
    const int high = std::max(parameters.minPieces, parameters.maxPieces);
    runtime::require(low >= 2 && high <= maxPieces, "the number of pieces must lie between 2 and 30");
    bool any = false;
    for (int pieces = low; pieces <= high; ++pieces)
        any = any || piecesAllowed(pieces, parameters.has(Option::EvenPieces));
    // The number of pieces is drawn again until it divides 360, which would never end.
    runtime::require(any, parameters.has(Option::EvenPieces) ? "the range of pieces holds no even divisor of 360"
                                                             : "the range of pieces holds no divisor of 360");
    session.palette.useIndexes(parameters.texts.fromEnd(colourLineOffset));
    return parameters;
}

}  // namespace cake
