#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/code_page.h"

/// "INSTRU": the instruction of one alternative, which the main program cuts out of the exercise's text file.
namespace formats {

inline constexpr std::string_view instructionFileName = "INSTRU";

/// Lines that begin with "#W" are meant only for the current program of an exercise, "#D" only for the older one.
enum class ProgramKind { Current, Older };

/// Block `section` (from 1) of an exercise text file. Nothing if the text ends before the block does.
std::optional<std::vector<std::string>> instructionBlock(std::string exerciseText, int section,
                                                         ProgramKind kind = ProgramKind::Current);

struct InstructionRequest {
    std::string exerciseFilePath;
    int section = 1;
    ProgramKind kind = ProgramKind::Current;
    /// The word that opens the title line, as in "Instruction Compass: Four directions".
    std::string heading;
    std::string exerciseName;
    std::string alternativeName;
};

/// Writes "INSTRU" into the exchange folder, or "Exinfo" for an exercise file in UTF-16. False if the file has no such
/// block. Throws base::Error: about `exerciseFilePath` if that cannot be opened, else about the file to be created.
bool WriteExinfo(const InstructionRequest& request, std::string_view exchangeFolder, base::CodePage page);

/// The line of 80 double bars that a program draws as a rule.
bool IsDoubleRuleLine(std::string_view line);

}  // namespace formats
