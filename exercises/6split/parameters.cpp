#include "exercises/6split/parameters.h"

#include "base/number.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"

namespace split {

Choices Choices::fromBits(int word, int firstBit, int bits) {
    Choices choices;
    for (int number = 0; number < bits; ++number) {
        if ((word >> (firstBit + number) & 1) == 0) continue;
        choices.mask |= 1 << number;
        ++choices.count;
        choices.last = number;
    }
    if (choices.count == 0) choices = {.mask = (1 << bits) - 1, .count = bits, .last = bits - 1};
    return choices;
}

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 21});
    // The mouse bits stand in both state words once the alternative is found, before its values are read: a record
    // of a fault in them holds the bits.
    runtime::noteOffer(session, formats::RunState::Mouse);
    runtime::noteOfferTaken(session, formats::RunState::Mouse);
    Parameters parameters{.texts = std::move(texts), .modeWord = formats::fntonum(fields.text())};
    parameters.maxLineLength = base::toInt16(fields.number());
    parameters.passPercent = base::toInt16(fields.number());
    const int colourLineOffset = base::toInt16(fields.number());
    parameters.marks = Choices::fromBits(parameters.modeWord, 1, 9);
    parameters.lineTypes = Choices::fromBits(parameters.modeWord, 10, 4);
    // A line must leave room for its parts: each of them at least a pixel on the design grid.
    runtime::require(parameters.maxLineLength >= 10, "the longest line must be at least 10 pixels");
    session.palette.useIndexes(parameters.texts.fromEnd(colourLineOffset));
    return parameters;
}

}  // namespace split
