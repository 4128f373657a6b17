#pragma once

#include <string>
#include <vector>

#include "base/field_reader.h"
#include "base/flags.h"
#include "fonts/stroke_font.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

/// The search and reaction exercises: seven task forms, chosen by the exercise number and the option word.
namespace seek {

/// The task forms.
enum class TaskKind {
    SymbolSearch,
    PictureSearch,
    Count,
    KeyReaction,
    MouseGrid,
    ArrowKeys,
    ShrinkingPicture,
};

/// The exercise numbers that choose a task form. Any other number opens the symbol search.
enum class Exercise {
    Search = 14,
    Counting = 15,
    Shares = 16,
    Reaction = 42,
    KeyTasks = 48,
};

/// What every task form is given: the texts of the file and the stroked font they name.
struct Common {
    runtime::TextBlock texts;
    int exerciseNumber = 0;
    /// The alternative's option word; 0 where the task form reads its own line.
    int optionBits = 0;
    TaskKind kind = TaskKind::SymbolSearch;

    bool bit(int index) const { return (optionBits >> index & 1) != 0; }
};

TaskKind kindOf(int exerciseNumber, int optionBits);

/// The bits of the symbol search's option word.
enum class SymbolOption {
    PictureSearch = 0,  ///< clear here
    LetterLines = 1,    ///< lines of stroked letters in place of a grid of line-font characters
    SmallFont = 2,      ///< the stroked letters at 0.7 of their size
};

/// One alternative of the symbol search. Its line holds the option word, the rows and columns of the field, the
/// spacing and width of the letter lines, the seconds that cost a point, the pause after an answer, the question's
/// text and the colour list's place from the end of the texts. The answer characters and the symbol lines follow.
struct SymbolParameters {
    base::Flags<SymbolOption> options;
    int rows = 0;
    int columns = 0;
    int letterLineSpacing = 0;
    int letterLineWidth = 0;
    double secondsPerPoint = 0;
    /// At 1 or more the next task follows by itself after so many seconds.
    double pause = 0;
    std::string question;
    /// OEM codes: one answer button each; the target of a task is one of them.
    std::string answers;
    /// OEM codes, each with its weight of blanks in front.
    std::vector<std::string> symbolLines;

    bool has(SymbolOption option) const { return options.has(option); }
    /// Rows brought into the field's range.
    int fieldRows() const;
};

/// Reads the texts and the alternative's option word, and fills the session's palette once the form's own line is
/// read. Leaves `fields` before the rest of the alternative.
struct Opened {
    Common common;
    base::FieldReader fields;
};
Opened openAlternative(runtime::Session& session);

/// The stroked font that the first text names.
fonts::StrokeFont loadStrokeFont(runtime::Session& session, const Common& common);

/// The lines of the alternative up to "***", which is not kept, or to the end of the file.
std::vector<std::string> readTextLines(base::FieldReader& fields);

/// Also fills the palette.
SymbolParameters readSymbolParameters(runtime::Session& session, const Common& common, base::FieldReader& fields);

/// Takes the colour list that lies so far from the last text.
void usePalette(runtime::Session& session, const Common& common, int paletteLineOffset);

}  // namespace seek
