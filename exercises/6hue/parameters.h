#pragma once

#include <string>
#include <vector>

#include "base/field_reader.h"
#include "base/flags.h"
#include "base/random.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace hue {

/// The texts of the exercise file, by index.
enum class Text {
    FontName = 0,
    DemoTitle = 1,
    DemoSubtitle = 2,
    WordWord = 3,
    InkWord = 4,
    BetweenBlocks = 6,
    MemoryScreen = 7,
    PauseScreen = 8,
    NameSquare = 9,
    FindPatch = 10,
    FindAmong = 11,
    Misnamed = 12,
};

/// The bits of an alternative's flag word.
enum class Option {
    Patches = 0,
    WordSearch = 1,
    LetterB = 2,
    Memory = 3,
    Capitals = 5,
    HideTimeScore = 6,
    YesNo = 8,
    ClickAnswers = 9,
};

/// Palette slots: 1 to the number of colours in play hold the exercise's colours.
enum class Slot { Background = 0, Text = 13, Info = 14, Accent = 15 };

enum class TaskKind { Selection, Memory, YesNo, GridSearch };

struct Alternative {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    int word = 0;
    int textIndex = 0;
    int backIndex = 0;
    int infoIndex = 0;
    int accentIndex = 0;

    bool has(Option option) const { return options.has(option); }
    TaskKind kind() const;
};

struct ColourEntry {
    std::string word;
    int index = 0;
};

/// The kind of the tasks of one block of a colour selection run.
enum class Subtype {
    Demonstration = 0,
    NameSquare = 1,
    FindPatch = 2,
    WordAmongWords = 3,
    InkAmongWords = 4,
    WordAmongPatches = 5,
    PatchAmongPatches = 6,
    Misnamed = 7,
};

struct SelectionParameters {
    /// The digits of the pattern up to its last task block, in order: demonstrations and blocks of tasks.
    std::vector<Subtype> steps;
    /// The pattern characters, which name each block in its result.
    std::string letters;
    int taskBlocks() const;
    double demoSeconds = 0;
    std::vector<ColourEntry> colours;
    double secondsPerPoint = 30;
};

struct YesNoParameters {
    /// The text of the question.
    int instruction = 0;
    /// How long the demonstration stays; 0 or less until the client goes on.
    double demoSeconds = 0;
    int words = 0;
    /// The chance of a task with one word in a colour that no word of it names.
    double mismatch = 0;
    /// The letters' scale in design pixels for four picture units.
    double letterSize = 0;
    bool filled = false;
    std::vector<ColourEntry> colours;
    double secondsPerPoint = 30;

    /// Design pixels from one row of words to the next, and above the first.
    int rowPitch() const;
    int rowOffset() const;
    /// The design left of row `row` (from 1) for a word of that width, the rows alternating right and left of the
    /// middle.
    static int rowLeft(int row, int width, int rows);
};

struct MemoryParameters {
    /// The text that asks for the changed field.
    int instruction = 0;
    double showSeconds = 0;
    double pauseSeconds = 0;
    std::vector<ColourEntry> colours;
    double secondsPerPoint = 30;
};

/// An item of the grid search, drawn in palette slot `slot`.
struct GridItem {
    std::string text;
    int colourIndex = 0;
    /// -1 on a box in the text colour, -2 printed twice, one design pixel apart.
    int style = 0;
    int slot = 0;
};

enum class GridMode { Words, Patches, Symbols };

struct GridParameters {
    int instruction = 0;
    int rows = 0;
    int columns = 0;
    double secondsPerPoint = 30;
    int missLimit = 0;
    std::vector<GridItem> items;
    GridMode mode = GridMode::Symbols;
    int cells() const { return rows * columns; }
};

/// Reads the alternative's first line: flag word and the four colour indexes.
Alternative openAlternative(runtime::Session& session, base::FieldReader& fields);

/// Reads a colour list: its count, a file or none, and the pairs of word and colour index closed by "*". Of a longer
/// list a random run of consecutive entries is taken.
std::vector<ColourEntry> readColours(runtime::Session& session, base::FieldReader& fields, base::Random& random);

SelectionParameters readSelection(runtime::Session& session, const Alternative& alternative, base::FieldReader& fields);

YesNoParameters readYesNo(runtime::Session& session, const Alternative& alternative, base::FieldReader& fields);

MemoryParameters readMemory(runtime::Session& session, const Alternative& alternative, base::FieldReader& fields);

/// Reads the grid line and the item list.
GridParameters readGrid(runtime::Session& session, const Alternative& alternative, base::FieldReader& fields);

/// The background, text, information and accent colours of the alternative, and the colours in play from slot 1 on.
void setupPalette(runtime::Session& session, const Alternative& alternative, const std::vector<ColourEntry>& colours);
void setupPalette(runtime::Session& session, const Alternative& alternative, const std::vector<GridItem>& items);

/// Capitals of a colour word, accented letters included.
std::string capitals(const std::string& word);

}  // namespace hue
