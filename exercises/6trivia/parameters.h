#pragma once

#include <string>
#include <vector>

#include "base/flags.h"
#include "exercises/6trivia/items.h"
#include "exercises/6trivia/poems.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace trivia {

/// What the exercise number makes of the alternatives.
enum class Kind { Knowledge, Reading, Poems };

/// The bits of an alternative's option word; their meaning depends on the kind.
enum class Option {
    /// Knowledge.
    ShuffleEntries = 8,
    /// Reading: only the end key closes the text, not a click; the reading time starts when the text is shown, not
    /// with the instruction; the entries of the lists are shuffled.
    NoEndClick = 0,
    ReadingTimeFromText = 1,
    ShuffleReadingEntries = 2,
    /// Poems.
    ShufflePoemChoices = 2,
};

/// What the slots of the palette are used for.
enum class Slot { Background = 0, Text = 1, Question = 3, Praise = 4, Error = 5, Help = 6 };

inline constexpr int mostVariants = 26;

/// One alternative of knowledge questions: its options, help, times, and the questions, which follow the alternative's
/// line or stand in a file of their own behind a line with their count.
struct Parameters {
    Kind kind = Kind::Knowledge;
    runtime::TextBlock texts;
    base::Flags<Option> options;
    int helpSteps = 0;
    /// Seconds; none unless positive.
    double taskTimeLimit = 0;
    double autoPause = 0;
    int secondsPerPoint = 30;
    std::string itemFile;
    /// The colour line, taken into the palette once the variant line's steps are in the record.
    std::string colours;
    /// Every question of the source, in file order.
    std::vector<Item> items;
    bool shuffle = false;

    /// A reading text: its lines as the window shows them, its pages, and the seconds it may be read (none unless
    /// positive). A formula sheet is aligned at its "=" signs.
    std::vector<std::string> textLines;
    int pageCount = 1;
    double readingTimeLimit = 0;
    bool formulas = false;

    /// Poems, with the question and the font of the choices.
    std::vector<Poem> poems;
    PoemFileHead poemHead;

    int itemCount() const { return static_cast<int>(kind == Kind::Poems ? poems.size() : items.size()); }

    /// The settings offer help and the alternative has some.
    bool helpOn = false;

    bool has(Option option) const { return options.has(option); }
};

/// The reading text of a file as the window shows it: the lines with a run of 59 blanks before it and the one after
/// them are left out, and a page number at the end of a line is cut off.
std::vector<std::string> shownTextLines(const std::vector<std::string>& fileLines);

/// Also sets the session's palette, and lowers the task count to the questions there are.
Parameters readParameters(runtime::Session& session);

/// The questions of the run's variant: the source cut into as many blocks of the task count as it holds.
std::vector<int> variantBlock(int itemCount, int taskCount, int variant);

}  // namespace trivia
