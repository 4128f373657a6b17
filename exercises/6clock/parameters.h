#pragma once

#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace clocks {

/// The bits of an alternative's mode word.
enum class Mode {
    Reading = 0,  ///< the clock shows the time and the client types it; clear, the client sets the hands
    RomanNumerals = 1,
    UpDownArrows = 2,  ///< the key hint names the up and down arrows beside the right and left ones
    LeadingZero = 3,   ///< minutes below 10 are written with a "0" in front
    Demonstration = 14,
};

/// The texts of the exercise file.
enum class Text {
    HelpLine = 1,  ///< under the instruction, where help is allowed
    SetInstruction = 2,
    /// "/" stands for the forward arrows, "\" for the backward ones.
    KeyHint = 3,
    HelpHint = 4,
    ConfirmHint = 5,
    ReadingHint = 6,
    Question = 7,  ///< beside the field of the reading task
    OneMinuteOff = 8,
    /// "/" stands for the minutes.
    MinutesOff = 9,
    /// "/" stands for the hours, "\" for the minutes.
    TimePattern = 10,
    HelpSpent = 11,
};

/// What the slots of the palette are used for.
enum class Slot {
    Background = 0,
    Text = 1,  ///< also the marks and numerals
    TaskNumber = 2,
    Face = 3,  ///< also the colour that erases the hands
    Rim = 4,
    Hands = 5,     ///< also the digital box and the target time
    Feedback = 6,  ///< also the hands of the solution
    HelpSpent = 8,
};

/// One alternative: the mode word, then ten numbers.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Mode> modes;
    int startLevel = 0;
    /// The highest level that help may reach during a task.
    int maxLevel = 0;
    /// The level the dial is completed to when the answer is judged.
    int feedbackLevel = 0;
    int startPosition = 0;
    /// The targets are drawn between these, as rewritten after reading: the upper bound loses the lower one and a
    /// step, the lower one gains a step.
    int rangeLow = 0;
    int rangeHigh = 0;
    /// Targets are multiples of it. Never 0.
    int timeStep = 1;
    /// The largest deviation in minutes that is still right, where answers are judged.
    int tolerance = 0;
    /// From the settings.
    bool helpAllowed = false;
    bool judged = false;
    /// The design x of the right edge of the digital box.
    int digitalBoxRight = 638;

    bool has(Mode mode) const { return modes.has(mode); }
    bool reading() const { return has(Mode::Reading); }
};

/// Also fills the session's palette.
Parameters readParameters(runtime::Session& session);

}  // namespace clocks
