#pragma once

#include <string>
#include <vector>

#include "base/flags.h"
#include "runtime/exercise_file.h"

namespace alike {

/// The bits of an alternative's option word.
enum class Option {
    /// Noted in the result for the figures and the texts.
    FiguresOrTexts = 0,
    Figures = 1,
    /// The yes and no fields are drawn as buttons with their words.
    AnswerButtons = 2,
    /// A text may hold several lines, separated by "|".
    MultiLineTexts = 3,
    /// Cleared in the result for the figures and the texts.
    Unused5 = 5,
    Prompt = 7,  ///< a sound as each task is shown
    SuccessSound = 8,
    ErrorSound = 9,
    /// The texts may adapt their level, where the settings ask for it.
    LevelTexts = 10,
    Sounds = 11,
};

/// The task forms, chosen by the option word.
enum class Form { Figures, Texts };

/// The texts of the exercise file.
enum class Text {
    /// Shown centred where the yes and no fields are not drawn as buttons.
    CentredInstruction = 1,
};

/// What the palette's slots are used for.
enum class Slot {
    Background = 0,
    Text = 1,
    TextBoxes = 2,
    Texts = 3,
    TextRight = 7,
    TextWrong = 8,
    FigureRight = 12,
    FigureWrong = 13,
    Frame = 15,
};

/// One pair of texts to be compared.
struct TextItem {
    int level = 11;
    std::string left;
    std::string right;
    bool same = false;
    /// 1 to 3 count in a result of their own; others in none.
    int kind = 0;
};

/// One alternative: the option word, the seconds added for each error, the seconds allowed for an answer and the pause
/// after it, the item file, the picture file, the text shown beside the answer fields, an unused number and the colour
/// line counted from the last text. The text items follow the line where no item file is named.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    double errorPenalty = 0;
    double answerSeconds = 0;
    double pauseSeconds = 0;
    std::string itemFile;
    std::string pictureFile;
    int instructionIndex = 0;
    int colourLineOffset = 0;
    std::vector<TextItem> items;

    bool has(Option option) const { return options.has(option); }
    Form form() const { return has(Option::Figures) ? Form::Figures : Form::Texts; }
    /// The option word as the result notes it.
    int modeWord() const;
};

/// The longest answer time and pause, in seconds.
inline constexpr double longestSeconds = 60;
/// At most so many text items.
inline constexpr size_t mostTextItems = 100;

/// Reads the exercise file and the text items.
Parameters readParameters(runtime::Session& session);

/// Reads text item records from `fields` until "***" or the end; a record cut short by the end is not counted.
std::vector<TextItem> readTextItems(base::FieldReader& fields, bool adaptive);

}  // namespace alike
