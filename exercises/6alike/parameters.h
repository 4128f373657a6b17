#pragma once

#include <string>
#include <vector>

#include "base/field_reader.h"
#include "base/flags.h"
#include "formats/vvor.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
class Palette;
}  // namespace runtime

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
    SoundText = 12,     ///< the sound comes with a word
    SoundPicture = 13,  ///< the sound comes with a picture
};

/// The task forms, chosen by the option word.
enum class Form { Figures, Texts, Sounds };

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

/// One sound item: the sound's name in the sound pattern, the picture's number in the picture file or a bitmap's
/// name, the word shown, and whether yes is right.
struct SoundItem {
    std::string sound;
    std::string picture;
    std::string text;
    bool fits = false;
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
    /// The first line of the sound item file, which holds the sound pattern after "/p=".
    std::string soundHeader;
    std::vector<SoundItem> sounds;
    /// The sound item file where it is missing, which the run reports with a message of its own once it has loaded.
    std::string missingSoundItems;

    bool has(Option option) const { return options.has(option); }
    Form form() const {
        if (has(Option::Sounds)) return Form::Sounds;
        return has(Option::Figures) ? Form::Figures : Form::Texts;
    }
    /// The option word as the result notes it.
    int modeWord() const;
};

/// The longest answer time and pause, in seconds.
inline constexpr double longestSeconds = 60;
/// At most so many text items.
inline constexpr size_t mostTextItems = 100;

/// At most so many sound items.
inline constexpr size_t mostSoundItems = 300;

/// Reads the exercise file and the items.
Parameters readParameters(runtime::Session& session);
/// Sets the colours of the run from the alternative's colour line, once the colour table is read: the session's
/// palette, or with "@RGB" the second one, which the sound comparison uses for the form.
void useColourLine(runtime::Session& session, const Parameters& parameters, runtime::Palette& rgbColours);

/// Reads sound item lines until "***"; a list without it loses its last line.
std::vector<SoundItem> readSoundItems(base::FieldReader& lines);

/// The path of a sound: the pattern after "/p=" in the header, with "@ws" and "@wu" in its folder part replaced and
/// each "*" of its file part by the sound's name.
std::string soundPath(const formats::VvorSettings& settings, std::string_view header, std::string_view sound);

/// Reads text item records from `fields` until "***" or the end; a record cut short by the end is not counted.
std::vector<TextItem> readTextItems(base::FieldReader& fields, bool adaptive);

}  // namespace alike
