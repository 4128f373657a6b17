#include "formats/instruction_file.h"

#include "base/file.h"
#include "base/path.h"
#include "fuzz/fuzz.h"

// The first byte picks the alternative's block; the rest is the exercise's text file, from which the main program
// writes the instruction that the exercise then shows.
void fuzz::read(std::string_view bytes) {
    if (bytes.empty()) return;
    constexpr auto page = base::CodePage::Oem850;
    const int choice = static_cast<unsigned char>(bytes[0]);
    const int section = choice % 24 - 1;
    const auto kind = choice & 0x80 ? formats::ProgramKind::Older : formats::ProgramKind::Current;
    putFile("text", bytes.substr(1));
    formats::instructionBlock(base::decode(bytes.substr(1), page), section, kind);
    const formats::InstructionRequest request{.exerciseFilePath = "text",
                                              .section = section,
                                              .kind = kind,
                                              .heading = "Instruction",
                                              .exerciseName = "Test",
                                              .alternativeName = "One"};
    if (!formats::WriteExinfo(request, "ii", page)) return;
    const std::string written = base::fileExists("ii/INSTRU") ? "ii/INSTRU" : "ii/Exinfo";
    for (const std::string& line : base::readLines(written, page)) formats::IsDoubleRuleLine(line);
    base::removeFile(written);
}
