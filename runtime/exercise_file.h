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

/// How a program reads the block of texts.
struct TextBlockLayout {
    /// A block that is not closed within this many fields ends there; its last index then counts as 0.
    int capacity = 31;
    /// Fields that come before text 0.
    int skippedFields = 0;
};

/// The texts of an exercise. Those that a short block lacks are empty; an index beyond the capacity is an error.
class TextBlock {
public:
    TextBlock() = default;
    TextBlock(base::FieldReader& file, const TextBlockLayout& layout);

    /// By an index or by an exercise's own enum of indexes.
    const std::string& operator[](auto index) const { return base::at(texts_, static_cast<int>(index)); }
    /// Colour lines are counted from the end: 0 is the last text, -1 the one before it.
    const std::string& fromEnd(int offset) const { return (*this)[lastIndex_ + offset]; }
    int lastIndex() const { return lastIndex_; }

private:
    std::vector<std::string> texts_;
    int lastIndex_ = 0;
};

struct ExerciseFile {
    TextBlock texts;
    /// Stands before the first parameter of the chosen alternative.
    base::FieldReader fields;
};

/// Opens the file and the alternative that the command line names. Until the start form, errors name this file.
ExerciseFile openExerciseFile(Session& session, const TextBlockLayout& layout = {});

/// Reads the next field as an option word, given as a number or as a bit literal.
template <class Bit>
base::Flags<Bit> readOptions(base::FieldReader& fields) {
    return base::Flags<Bit>(formats::fntonum(fields.text()));
}

/// Checks and opens any other text file of the exercise.
base::FieldReader openTextFile(const Session& session, std::string_view path, std::string_view place = {});

/// Reads on to behind the next line that begins with that many asterisks. Throws InputPastEnd.
void lweg(base::FieldReader& file, int stars);

/// The lines up to the next one that begins with an asterisk, which is read too, or up to the end.
std::vector<std::string> readSection(base::FieldReader& file);

/// Applies an "@RGB" line to the palette; any other line ends the run with its own message.
void GetEdateiColors(Session& session, std::string_view line);

}  // namespace runtime
