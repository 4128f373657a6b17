#pragma once

#include <string>
#include <vector>

#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace angle {

/// The bits of an alternative's option word.
enum class Option {
    Radians = 0,
    /// Bits 1 to 5: the first ray starts at 0, 45, 90, 135 or 180 degrees; none set, anywhere.
    FirstDirection = 1,
    /// Bits 6 to 8 raise the smallest angle by 1, 2 and 10 degrees.
    RaiseMinimum = 6,
    /// Bits 9 to 11 lower the largest angle by 1, 90 and 180 degrees.
    LowerMaximum = 9,
};

/// The bits of the second option word: smaller fonts.
enum class Style {
    SmallInstruction = 0,
    SmallFeedback = 1,
    SmallErrorText = 2,
};

/// The fixed texts of the exercise file; those for radians come five before those for degrees.
enum class Text {
    HelpCaption = 1,
    RadianInstruction = 15,
    RadianError = 16,  ///< "/" the right value, "\" the deviation
    RadianHelp = 17,   ///< and the two after it
    Instruction = 20,
    Error = 21,
    Help = 22,
};

/// The palette slots of the task screen.
enum class Slot {
    Background = 0,
    Frame = 1,  ///< the answer area, the countdown and the pause
    Praise = 2,
    Error = 3,
    Instruction = 4,
    TaskNumber = 5,
    Ray = 6,
    Arc = 7,
    HelpUsedUp = 13,
    Help = 14,
};

/// One alternative: the option word, the font word, how many help texts F1 may show, the time limit and the pause
/// after the feedback in seconds (0 for none), and the colour list's place from the end of the texts.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    base::Flags<Style> style;
    int helpSteps = 0;
    double timeLimit = 0;
    double pauseSeconds = 0;

    bool radians = false;
    /// Whole degrees; the smallest is never asked.
    int minAngle = 1;
    int maxAngle = 360;
    /// Where the first ray may point, in degrees; empty for anywhere.
    std::vector<int> firstDirections;

    bool has(Option option) const { return options.has(option); }
    bool has(Style bit) const { return style.has(bit); }
    const std::string& text(Text degrees) const;
    std::vector<std::string> helpTexts() const;
};

/// Sets what the option word implies: radians, the first directions, the smallest and largest angle.
void deriveFromOptions(Parameters& parameters);

/// Also fills the session's palette.
Parameters readParameters(runtime::Session& session);

}  // namespace angle
