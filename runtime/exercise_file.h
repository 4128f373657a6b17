#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/field_reader.h"
#include "base/flags.h"
#include "formats/text_file.h"
#include "runtime/session.h"

/// An exercise's text file.
///
///     anything
///     **
///     the texts, one field each
///     **
///     the instruction of alternative 1
///     *
///     its parameters
///     ***
///     the instruction of alternative 2
///     ...
namespace runtime {

/// What becomes of a text block with more texts than its capacity.
enum class Overlong {
    /// The block ends there, the rest of it is left unread, and its last index counts as 0.
    LeftUnread,
    /// It is a fault of the file.
    Refused,
    Cut,
    /// Colour lines are then counted from the first text, and so they are in a block that just fills the capacity.
    CutAndCountedFromStart,
};

/// How a program reads the block of texts.
struct TextBlockLayout {
    /// 0 is no limit.
    int capacity = 31;
    Overlong overlong = Overlong::LeftUnread;
    /// Fields that come before the first text.
    int skippedFields = 0;
    /// The index of the first text.
    int firstIndex = 0;
    /// Each text is a whole line without its quotes, and an index outside the block gives an empty text. The
    /// full-screen programs read so. Otherwise each text is a field, and an index beyond the capacity is an error.
    bool byLine = false;
    bool trimmed = false;
    /// The last index of a block of fields that fills the capacity without its closing "**".
    int lastIndexWhenFull = 0;
    /// A further line that begins with "**" stands between the texts and the first alternative.
    bool secondStarLine = false;
};

/// The texts of an exercise. Those that a short block lacks are empty.
class TextBlock {
public:
    TextBlock() = default;
    /// `path` is blamed for a block that is refused.
    TextBlock(base::FieldReader& file, const TextBlockLayout& layout, std::string_view path = {});

    /// By an index or by an exercise's own enum of indexes.
    const std::string& operator[](auto index) const { return text(static_cast<long long>(index)); }
    /// Colour lines are counted from the end: 0 is the last text, -1 the one before it.
    const std::string& fromEnd(int offset) const { return text(static_cast<long long>(lastIndex_) + offset); }
    int lastIndex() const { return lastIndex_; }

private:
    const std::string& text(long long index) const;

    std::vector<std::string> texts_;
    int firstIndex_ = 0;
    int lastIndex_ = 0;
    bool emptyOutside_ = false;
};

struct ExerciseFile {
    TextBlock texts;
    /// Stands before the first parameter of the chosen alternative.
    base::FieldReader fields;
};

/// Opens the file and the alternative that the command line names. Until the start form, errors name this file.
ExerciseFile openExerciseFile(Session& session, const TextBlockLayout& layout = {});
/// The same for a program that has checked the file itself.
ExerciseFile openExerciseFile(const std::string& path, base::CodePage codePage, int alternative,
                              const TextBlockLayout& layout);

/// The rest of the line of parameters, in which an empty field takes no place.
formats::Tokens parameterLine(ExerciseFile& file);

/// Reads the next field as an option word, given as a number or as a bit literal.
template <class Bit>
base::Flags<Bit> readOptions(base::FieldReader& fields) {
    return base::Flags<Bit>(formats::fntonum(fields.text()));
}

/// An option word of a full-screen program: each character of a bit literal that is no bit is reported in a box and
/// counts as 0, and a number is read up to its first non-digit.
int fntonumReporting(std::string_view text);

/// Checks and opens any other text file of the exercise.
base::FieldReader openTextFile(const Session& session, std::string_view path, std::string_view place = {});

/// Reads on to behind the next line that begins with that many asterisks. Throws InputPastEnd.
void lweg(base::FieldReader& file, int stars);

/// The lines up to the next one that begins with an asterisk, which is read too, or up to the end.
std::vector<std::string> readSection(base::FieldReader& file);

/// Applies an "@RGB" line to a palette of the program's own, such as a second one for another form; any other line
/// ends the run with its own message.
void GetEdateiColors(Session& session, std::string_view line, Palette& palette);
/// The same for the session's palette.
void GetEdateiColors(Session& session, std::string_view line);

}  // namespace runtime
