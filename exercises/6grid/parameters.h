#pragma once

#include <string>

#include "base/field_reader.h"
#include "base/flags.h"
#include "runtime/run/grid.h"
#include "runtime/run/text_block.h"

/// What the exercise file says about a run of grid marking.
namespace runtime {
struct Session;
}  // namespace runtime

namespace grid {

/// The bits of the alternative's mode word.
enum class Option {
    MouseMarking = 6,
    TwoBlocks = 7,
    FourBlocks = 8,
    OtherTexts = 9,
    StrokeFont = 10,
    Laterality = 11,
};

/// The exercise texts by number. With Option::OtherTexts, 16 to 19 stand in for 1 to 4.
enum class Text {
    CorrectCount = 1,
    FalseCount = 2,
    MissingCount = 3,
    KeyboardHelp = 4,
    BlockChange = 6,
};

/// The largest grid: the characters of all cells of a task are kept in one table.
inline constexpr int maxCells = 280;

struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    runtime::GridSize grid;
    /// The share of cells that get a target character lies between these, drawn anew for each grid.
    double minTargetShare = 0;
    double maxTargetShare = 0;
    /// Seconds added to the time for each error.
    double errorPenalty = 0;
    int instructionText = 0;
    int colourLineOffset = 0;
    std::string targets;
    std::string others;

    bool has(Option option) const { return options.has(option); }
    int cellCount() const { return grid.columns * grid.rows; }
    int blockCount() const { return has(Option::FourBlocks) ? 4 : has(Option::TwoBlocks) ? 2 : 1; }
};

/// The mode word and the ten values of the alternative. Throws for a grid or shares that cannot be played.
Parameters readParameters(base::FieldReader& fields);

/// The same from the session's exercise file; the colour line that the alternative names fills the palette.
Parameters readParameters(runtime::Session& session);

/// The number of a text as the alternative uses it.
int textNumber(const Parameters& parameters, Text text);

}  // namespace grid
