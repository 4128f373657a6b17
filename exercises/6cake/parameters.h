#pragma once

#include "base/flags.h"
#include "runtime/run/session.h"
#include "runtime/run/text_block.h"

namespace cake {

/// The bits of an alternative's option word.
enum class Option {
    Garland = 0,      ///< a wavy garland and a rosette decorate the top
    ExtraWave = 1,    ///< the garland has one wave more than the cake has pieces
    RandomPhase = 2,  ///< the garland's waves start at a random place
    EvenPieces = 3,
    KnifeSound = 5,
};

/// The fixed texts of the exercise file.
enum class Text {
    Instruction = 1,  ///< "/" is the number of pieces
    Result = 2,       ///< "/" is the score of the task
    ScoreLabel = 3,   ///< value 20 of the result
};

/// The largest number of pieces; the cuts of a task are kept in a table of this size.
inline constexpr int maxPieces = 30;

/// One alternative. Its line holds the option word, the fewest and the most pieces, the garland's waves, two numbers
/// that are not used, and the colour list's place from the end of the texts.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    int minPieces = 0;
    int maxPieces = 0;
    int waveCount = 0;

    bool has(Option option) const { return options.has(option); }
};

/// Also fills the session's palette. A range of pieces that no cake can be cut into is a fault of the file.
Parameters readParameters(runtime::Session& session);

/// Whether a cake can be cut into that many pieces of whole degrees, as the alternative asks.
bool piecesAllowed(int pieces, bool evenOnly);

}  // namespace cake
