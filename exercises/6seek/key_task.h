#pragma once

#include <string>
#include <vector>

#include "base/flags.h"
#include "exercises/6seek/parameters.h"

namespace seek {

/// The bits of the key tasks' option word.
enum class KeyTaskOption {
    Shrinking = 0,     ///< a picture that shrinks until its key is pressed, in place of a text with arrow marks
    ShiftMatters = 1,  ///< the items' modifiers must be held as they say; otherwise Shift may be held or not
    AlwaysGoesOn = 4,  ///< with WrongKeyEnds: the task ends after any key, and never ends the run early
    WrongKeyEnds = 5,
    ItemList = 6,    ///< the item list follows the parameters
    SecondList = 7,  ///< with the settings' variant switch, the list after the next "**" line
};

/// One key of an item: its text with the marks that it may end in, its two key codes and the modifiers to hold.
struct KeyItem {
    /// OEM codes, without the marks.
    std::string text;
    bool upMark = false;
    bool downMark = false;
    int key1 = 0;
    int key2 = 0;
    /// Bit 0 Shift, bit 1 Ctrl, bit 2 Alt.
    int modifiers = 0;

    bool matches(int code, int held, bool shiftMatters) const;
};

/// One alternative of a key task. Its line holds the option word, the seconds that a wrong key costs, three numbers
/// that are not used, for a shrinking picture its picture file, first and last picture and turn, and the colour
/// list's place from the end of the texts; the item list follows.
struct KeyTaskParameters {
    base::Flags<KeyTaskOption> options;
    int penaltySeconds = 0;
    std::string pictureFile;
    int firstPicture = 0;
    int lastPicture = 0;
    double turn = 0;
    std::vector<KeyItem> items;
    /// The list after the next "**" line was taken.
    bool secondList = false;

    bool has(KeyTaskOption option) const { return options.has(option); }
};

KeyTaskParameters readKeyTaskParameters(runtime::Session& session, const Common& common, base::FieldReader& fields);

}  // namespace seek
