#pragma once

#include "base/flags.h"
#include "exercises/6balance/beam.h"
#include "runtime/run/session.h"
#include "runtime/run/text_block.h"

namespace balance {

/// The bits of an alternative's option word.
enum class Option {
    Formula = 0,
    /// The beam tilts in proportion to the torque, up to its stop at 5; otherwise it is level or at a stop.
    ProportionalTilt = 1,
    FourPositions = 2,
    /// Wins over four positions.
    SixPositions = 3,
};

/// The texts of the exercise file.
enum class Text {
    StoreTitle = 1,
    DistanceLabel = 2,
    FormulaInstruction = 3,
    TypeInstruction = 4,
    BalanceInstruction = 5,
    HowToHang = 6,
    FirstHint = 7,
    SecondHint = 8,
    OneBlockNeeded = 9,
    /// "/" stands for the number of blocks.
    BlocksNeeded = 10,
    Praise = 11,
    ExtraLead = 12,
    OneExtra = 13,
    /// "/" stands for the number of extra blocks.
    ExtraBlocks = 14,
    FormulaPrompt = 15,
    LevelPrompt = 16,
    TypePrompt = 17,
    LeftPrefix = 18,
    RightPrefix = 19,
};

/// The palette slots of the task screen.
enum class Slot {
    Background = 0,
    Text = 1,
    /// The frame, the stand, the hooks and the scene's texts.
    Stand = 3,
    Beam = 4,
    /// The block kinds 5, 2, 1 and 20 have slots 5 to 8, the unknown weight 9.
    FirstBlock = 5,
    UnknownBlock = 9,
    PresetMark = 15,
};

struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    /// Seconds of the total task time that cost a point.
    double timeDivisor = 1;
    int colourLineOffset = 0;

    Mode mode() const { return options.has(Option::Formula) ? Mode::Formula : Mode::Balance; }
    bool formula() const { return mode() == Mode::Formula; }
    int positions() const;
    const std::string& text(Text index) const { return texts[index]; }
};

/// A time divisor of 0 makes the file faulty.
Parameters readParameters(runtime::Session& session);
/// Fills the session's palette from the colour line, once the file is closed and the run described.
void applyColours(runtime::Session& session, const Parameters& parameters);

}  // namespace balance
