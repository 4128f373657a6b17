#pragma once

#include <string>

#include "base/field_reader.h"
#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace retain {

/// The bits of an alternative's first option word.
enum class Mode {
    Packs = 0,  ///< only ever set for the result
    Frames = 1,
    TypedFrames = 3,
    OneAtATime = 5,
    DrawWithRepeats = 6,
    SumsInPause = 8,
    WordList = 9,
    Patterns = 10,
    Figures = 11,
    Pictures = 12,
    FirstFieldOnly = 13,
    NoTexts = 14,
};

/// The bits of the second, which is for word lists. A word that is not spoken is always written.
enum class WordMode { Spoken = 0, Written = 1 };

/// The exercise file's texts. The colour lists follow them; the very last is the percentage that passes a pack.
enum class Text {
    TypeWords = 1,
    MarkPack = 3,
    PercentRight = 4,
    PercentMissed = 5,
    ExtraLetters = 6,
    WhichPicture = 7,
    Memorise = 8,
    WhichString = 9,
    WrongPattern = 10,
    PauseOver = 13,
    Pause = 14,
};

/// What the client does in a run other than a word list.
enum class Task { FramesOnly, Packs, Figures, Patterns, Strings };

/// What an alternative reads as its items.
enum class Items { Texts, Patterns, Pictures, None };

/// An alternative's two lines of parameters.
struct Parameters {
    // modeWord, modeWord2, an unused field, colourLineIndex
    base::Flags<Mode> modeWord;
    base::Flags<WordMode> modeWord2;
    /// Counted from the last text. Above 0, pictures bring their own colours.
    int colourLineIndex = 0;

    /// The size of a pack, the number of choices, the length of a word list without a file of its own, or the share of
    /// new items in an order with repeats.
    double itemCountValue = 0;
    int frameRows = 0;
    int frameColumns = 0;
    /// For each item; with 0 the client ends the presentation.
    double showSeconds = 0;
    double pauseSeconds = 0;
    /// With its folder. Empty: the items follow in the exercise file.
    std::string itemFileName;
    /// In the file, -n stands for any of the first n.
    int firstItemLine = 0;
    int lastItemLine = 0;

    bool evenPictureScale = false;

    bool has(Mode mode) const { return modeWord.has(mode); }
    bool packMode() const { return !has(Mode::OneAtATime); }
    int itemCount() const;
    /// From 1 to 6.
    int packSize() const;
    Items items() const;
    /// Throws when the option word fits no task.
    Task task(int taskCount) const;
};

Parameters readParameters(runtime::Session& session, base::FieldReader& fields);

}  // namespace retain
