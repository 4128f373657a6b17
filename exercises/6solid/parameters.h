#pragma once

#include <string>

#include "base/flags.h"
#include "exercises/6solid/solid.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace solid {

/// The bits of an alternative's option word. Bits 1 to 11 are also the menu's entries, in this order.
enum class Option {
    OfferDemonstration = 0,
    Help = 1,
    BackEdges = 2,
    TurnX = 3,
    TurnY = 4,
    TurnZ = 5,
    AskFaces = 6,
    AskEdges = 7,
    AskVertices = 8,
    AskName = 9,
    Spacer = 10,
    DemoSpacer = 11,
};

/// The bits of the display word.
enum class Display {
    ShuffleDemonstration = 0,
    ShuffleRun = 1,
    HideBackEdges = 2,
};

/// The texts of the exercise file; the menu's entries have the numbers of their option bits.
enum class Text {
    Instruction = 0,
    HelpText = 12,
    Countdown = 13,  ///< " /" stands for the seconds
    HelpNote = 19,
    DemoInstruction = 30,
};

struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    base::Flags<Display> display;
    double timeDivisor = 1;
    double answerSeconds = 0;
    double pauseSeconds = 0;
    double demoSecondsPerTask = 0;
    int spinSteps = 0;
    /// Units of the pause after each drawing step.
    int delayCount = 0;
    std::string solidsFile;
    std::string namesFile;
    int firstSolid = 0;
    int lastSolid = -1;

    bool has(Option option) const { return options.has(option); }
    bool has(Display bit) const { return display.has(bit); }
    /// The questions of each task: those of bits 6 to 9.
    int asked() const;
};

/// Also fills the session's palette. Throws base::Error for an alternative that cannot run: no question, or a time
/// divisor of 0.
Parameters readParameters(runtime::Session& session);

/// The range of solids of the alternative.
SolidList readSolids(runtime::Session& session, const Parameters& parameters);

}  // namespace solid
