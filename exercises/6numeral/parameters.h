#pragma once

#include <string>
#include <vector>

#include "base/flags.h"
#include "platform/colour.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}  // namespace runtime

namespace numeral {

/// The bits of an alternative's first flag word. Question and answer each have a digits bit and five bits above it
/// that name the digit notation (the highest wins) or, without the digits bit, the language of the words.
enum class Mode {
    DigitQuestion = 0,
    RomanQuestion = 1,
    BinaryQuestion = 2,
    OctalQuestion = 3,
    HexQuestion = 4,
    DigitAnswer = 6,
    RomanAnswer = 7,
    BinaryAnswer = 8,
    OctalAnswer = 9,
    HexAnswer = 10,
    YesNo = 14,
};
inline constexpr int questionBase = 1;
inline constexpr int answerBase = 7;

/// The bits of its second flag word.
enum class Mode2 { Explorer = 0, NorwegianRow = 1, PortugueseRow = 2, PolishRow = 3 };

/// The fixed texts of the exercise file.
enum class Text {
    RomanBadChars = 1,
    RomanOneRepeat = 2,
    RomanRepeats = 3,
    RomanClosing = 4,
    ExplorerDecimal = 5,
    ExplorerRoman = 6,
    FinderExplanation = 7,
    FinderHeading = 8,
};

/// What the slots of the palette are used for.
/// The answer box keeps the usual white of a text box, so that what is typed reads black on white.
enum class Slot { Background = 0, Text = 1, Score = 2, Rows = 3, Right = 4, Wrong = 5, Help = 6 };

inline constexpr int mostHelpTexts = 3;
inline constexpr int longestList = 40;

/// One alternative: two flag words, then the range, help, times and list, and the help texts on lines of their own.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Mode> modes;
    base::Flags<Mode2> modes2;
    long numberMin = 0;
    long numberMax = 0;
    int helpSteps = 0;
    /// Seconds; no limit, or no automatic continue, unless positive.
    double timeLimit = 0;
    double continueDelay = 0;
    double timeDivisor = 1;
    std::string listFile;
    std::vector<long> list;
    std::string question;
    std::vector<std::string> helpTexts;
    /// The settings offer help and the alternative has some; each press costs helpWeight points.
    bool helpAllowed = false;
    int helpWeight = 0;
    /// The settings ask for the range of the numbers to follow the answers.
    bool adaptive = false;
    /// Yes and no can be clicked as well as typed.
    bool mouseAnswers = false;

    bool has(Mode mode) const { return modes.has(mode); }
    bool has(Mode2 mode) const { return modes2.has(mode); }
};

/// Also sets the session's palette.
Parameters readParameters(runtime::Session& session);
/// The alternative's number list, where it names one; read once the run is described, as the record then holds the
/// alternative's mode word.
void readNumberList(const runtime::Session& session, Parameters& parameters);

/// What the task forms show at the top left, if the settings ask for it: the practice word during the practice, else
/// the number list's name or "random".
std::string numberSource(const runtime::Session& session, const Parameters& parameters);
/// The label for it, in design pixels.
runtime::DesignLook numberSourceLook(const runtime::Session& session, platform::Colour colour);

}  // namespace numeral
