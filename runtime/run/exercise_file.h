#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/field_reader.h"
#include "base/flags.h"
#include "formats/text_file.h"
#include "runtime/run/session.h"
#include "runtime/run/text_block.h"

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
/// ends the run with its own message. A fault in the line's numbers names `openFile`, the file that the step has open.
void GetEdateiColors(Session& session, std::string_view line, Palette& palette, std::string_view openFile = {});
/// The same for the session's palette.
void GetEdateiColors(Session& session, std::string_view line);

}  // namespace runtime
