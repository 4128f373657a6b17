#include "formats/instruction_file.h"

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/text_file.h"

namespace formats {
namespace {

constexpr std::string_view utf16Mark = "\xFF\xFE";

std::string doubleRule() {
    return base::repeat("═", 80);
}

bool skipToBlock(base::FieldReader& reader, int section) {
    bool found = SkipToStarLine(reader, 2) && SkipToStarLine(reader, 2);
    for (int skipped = 1; found && skipped < section; ++skipped) found = SkipToStarLine(reader, 3);
    return found;
}

std::string exinfoLine(const InstructionRequest& request) {
    return base::trim(base::format("%02d", request.section) + request.exerciseName) + ' ' + request.alternativeName +
           std::string(30, ' ') + request.heading;
}

}  // namespace

std::optional<std::vector<std::string>> instructionBlock(std::string exerciseText, int section, ProgramKind kind) {
    base::FieldReader reader(std::move(exerciseText));
    if (!skipToBlock(reader, section)) return std::nullopt;
    const std::string_view ownTag = kind == ProgramKind::Current ? "#W" : "#D";
    std::vector<std::string> lines;
    while (!reader.atEnd()) {
        const std::string line = reader.line();
        if (line.starts_with('*')) return lines;
        const std::string tag = base::upper(base::left(line, 2));
        if (tag == ownTag) {
            lines.push_back(base::mid(line, 3));
        } else if (tag != "#W" && tag != "#D") {
            lines.push_back(line);
        }
    }
    return std::nullopt;
}

bool WriteExinfo(const InstructionRequest& request, std::string_view exchangeFolder, base::CodePage page) {
    const std::string bytes = base::readFile(request.exerciseFilePath);
    if (bytes.starts_with(utf16Mark)) {
        base::writeLines(base::joinPath(exchangeFolder, "Exinfo"), {exinfoLine(request)}, page);
        return true;
    }
    const auto block = instructionBlock(base::decode(bytes, page), request.section, request.kind);
    if (!block) return false;
    const std::string title =
        ' ' + request.heading + ' ' + base::trim(request.exerciseName) + ": " + base::trim(request.alternativeName);
    std::vector<std::string> lines{"", title, doubleRule()};
    for (const std::string& line : *block) lines.push_back(' ' + line);
    base::writeLines(base::joinPath(exchangeFolder, instructionFileName), lines, page);
    return true;
}

bool IsDoubleRuleLine(std::string_view line) {
    return line == doubleRule();
}

}  // namespace formats
