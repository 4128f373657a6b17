#pragma once

#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace split {

/// The fixed texts of the exercise file.
enum class Text {
    OneMark = 1,       ///< the instruction for a single mark
    SeveralMarks = 2,  ///< "/" stands for the number of parts
    Hint = 3,
    Keys = 4,
    Deviation = 5,  ///< "/" the pixels off in all, "\" half the line times the marks
    Percent = 6,    ///< "/" the per cent of that
};

/// The numbers that an option word allows, each a bit from `firstBit` on. None set allows them all.
struct Choices {
    int mask = 0;
    int count = 0;
    /// The highest allowed number, counted from 0.
    int last = 0;

    static Choices fromBits(int word, int firstBit, int bits);
    bool allows(int number) const { return (mask >> number & 1) != 0; }
};

/// The palette slots of the task screen.
enum class Slot {
    Background = 0,
    Text = 1,
    TaskNumber = 2,
    Line = 3,
    UserMark = 4,
    RightMark = 5,
    Result = 6,
    Pointer = 15,
};

/// One alternative: its option word (bits 1 to 9 the allowed numbers of marks, 10 to 13 the allowed lines: level,
/// upright, rising to the right, rising to the left), the longest line in design pixels, the per cent of deviation up
/// to which a line counts as passed, and the colour list's place from the end of the texts.
struct Parameters {
    runtime::TextBlock texts;
    int modeWord = 0;
    int maxLineLength = 0;
    int passPercent = 0;
    /// Numbers of marks less one.
    Choices marks;
    Choices lineTypes;
};

/// Also fills the session's palette.
Parameters readParameters(runtime::Session& session);

}  // namespace split
