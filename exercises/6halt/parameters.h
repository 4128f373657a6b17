#pragma once

#include <string>

#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace halt {

/// The bits of an alternative's option word. Exactly one of Digital and Analog is set.
enum class Option {
    StartSignal = 3,  ///< a sound as each task starts
    Digital = 6,
    Analog = 7,
    TwelveNumbers = 8,   ///< the dial shows every fifth position's number, not only the quarters'
    DesignFontSize = 9,  ///< the digital display keeps its smaller size,
    LargeFont = 10,      ///< unless this is set too
};

/// The texts of the exercise file; "/" stands for a number.
enum class Text {
    Instruction = 1,
    AnalogFeedback = 2,
    /// The words before and after the digital error, with "/" between them.
    ErrorWords = 3,
    SmallestError = 4,  ///< the two lines of the feedback file
    LargestError = 5,
};

/// What the slots of the palette are used for.
enum class Slot {
    Background = 0,
    Text = 1,  ///< also the dial's ticks, dots and numbers
    Counter = 2,
    Face = 3,  ///< the dial, or the box of the digital display
    Rim = 4,
    Hand = 5,  ///< also the digits
    Feedback = 6,
};

/// One alternative: the option word, then for the digital task the stop key, decimals, continue delay and colour
/// line; for the analog task the stop key, the lowest and highest target, the seconds per step, the continue delay and
/// the colour line. The colour line is counted from the last text.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    /// The character that stops the clock.
    int stopKey = 0;
    int decimals = 0;
    int minTarget = 0;
    int maxTarget = 0;
    double stepSeconds = 0;
    /// Above 0, the next task comes by itself after that long.
    double continueDelay = 0;
    std::string errorPrefix;
    std::string errorSuffix;

    bool has(Option option) const { return options.has(option); }
    bool digital() const { return has(Option::Digital); }
    bool designFontSize() const { return has(Option::DesignFontSize) && !has(Option::LargeFont); }
};

/// Also fills the session's palette.
Parameters readParameters(runtime::Session& session);

}  // namespace halt
