#pragma once

#include <string>

#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace jumble {

/// The bits of an alternative's option word. Bits 0 to 5 of the single-character task enable its change types.
enum class Option {
    Rotation = 0,  ///< also chooses the single-character task, unless the text task is chosen
    Letter = 1,
    Size = 2,
    Colour = 3,
    Trace = 4,
    SecondChar = 5,
    KeepCase = 6,        ///< text task
    QuarterWindows = 9,  ///< field task: the window keys choose quarters instead of halves
    TextLines = 10,      ///< chooses the text task
    ShowOrder = 11,      ///< text task: the right order is shown after a wrong one
    Variants = 12,       ///< text task: the list is loaded in variants
};

/// The fixed texts of the exercise file.
enum class Text {
    Rotation = 1,  ///< the names of the six change types follow
    Colour = 4,
    WindowHelp = 7,
    CharacterHelp = 8,
    HelpLead = 9,
    FirstCharacter = 10,
    SecondCharacter = 11,
    Instruction1 = 12,
    Instruction2 = 13,
    HelpHint = 18,
    FeedbackLine = 19,
    ClicksLine = 20,
};

enum class Kind { SingleCharacter, CharacterField, TextLines };

inline constexpr int keyCount = 6;

/// One alternative: the option word, the seconds that cost a point and the six command keys, then the values of its
/// task form.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    Kind kind = Kind::CharacterField;
    double secondsPerPoint = 1;
    std::string keys;
    /// The keys' meanings are shuffled, because the alternative gave no six keys of its own.
    bool keysDefaulted = false;
    /// Single character: letters run from "A" to "A" + letterRange.
    int letterRange = 0;
    /// Field: the characters offered, OEM codes.
    std::string fieldChars;
    int firstRandomTask = 1;
    /// Text: the height of a line, as a factor of the usual one, and the list's file.
    double lineSizeFactor = 1;
    std::string listName;

    bool has(Option option) const { return options.has(option); }
};

Parameters readParameters(runtime::Session& session);

}  // namespace jumble
