#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/code_page.h"

/// The person who trains: "P.DAT" and "M.DAT" in the exchange folder, and one code file for each known person.
/// Readers throw base::Error with the path as its detail: InputPastEnd for a short file, InvalidFileFormat for a code
/// file whose lines are not a person's.
namespace formats {

inline constexpr std::string_view personFileName = "P.DAT";
inline constexpr std::string_view medicationFileName = "M.DAT";
inline constexpr std::string_view unknownPersonCode = "xy";

struct PersonData {
    static constexpr int unanswered = -1;

    std::string name;
    /// The answers to questions 1 to 9 of the intake questionnaire.
    std::array<int, 9> values{};
    /// The medication, in words.
    std::string text;
    std::string code{unknownPersonCode};

    int age() const { return values[0]; }
    int sex() const { return values[1]; }
    int& medication() { return values[8]; }
    int medication() const { return values[8]; }

    friend bool operator==(const PersonData&, const PersonData&) = default;
};

/// A code names a file and folders, so it must be a plain name. Test every code that comes from outside with this.
bool isSafePersonCode(std::string_view code);
/// The name of a code's file: every character but capitals, digits and a few signs becomes "_".
std::string sanitisedPersonCode(std::string_view code);

/// The main program puts the code on a fourth line, the intake program behind the text on the third.
enum class PersonLayout { FourLines, ThreeLines };

/// Throws BadFileName if the code is not safe.
PersonData ReadPDat(std::string_view path, base::CodePage page);
void WritePDat(std::string_view path, const PersonData& person, base::CodePage page,
               PersonLayout layout = PersonLayout::FourLines);

/// Nothing if there is no such person. The file must hold a name, a line of numbers and the quoted text, optionally
/// followed by the quoted code.
std::optional<PersonData> ReadPersonCodeFile(std::string_view codeFolder, std::string_view code, base::CodePage page);
/// The name is stored scrambled. Throws BadFileName if the code is not safe.
void writePersonCodeFile(std::string_view codeFolder, const PersonData& person, base::CodePage page);

/// The answer to the medication question.
struct Medication {
    int value = 0;
    std::string text;
};

/// Replaces the medication in a person's code file, leaving the name as it is stored. Returns the nine values.
std::array<int, 9> storeMedication(std::string_view codeFolder, const std::string& code, const Medication& medication,
                                   base::CodePage page);

/// Nothing stands for a cancelled entry.
std::optional<Medication> ReadMDat(std::string_view path, base::CodePage page);
void writeMDat(std::string_view path, const std::optional<Medication>& medication, base::CodePage page);

}  // namespace formats
