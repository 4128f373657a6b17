#include "formats/delay_file.h"

#include "base/error.h"
#include "base/file.h"
#include "base/number.h"
#include "base/text.h"

namespace formats {
namespace {

constexpr base::CodePage page = base::CodePage::Oem850;
constexpr size_t factorLine = 1;

}  // namespace

double ReadDelay(std::string_view path) {
    const std::vector<std::string> lines = readDelayLines(path);
    if (lines.size() <= factorLine) throw base::Error(base::ErrorCode::InputPastEnd, std::string(path));
    const double factor = base::leadingNumber(lines[factorLine]);
    if (factor <= 0) throw base::Error(base::ErrorCode::InvalidFileFormat, std::string(path));
    return factor;
}

std::vector<std::string> readDelayLines(std::string_view path) {
    return base::readLines(path, page);
}

void WriteDelay(std::string_view path, std::vector<std::string> lines, double speedFactor) {
    if (lines.size() <= factorLine) lines.resize(factorLine + 1);
    lines[factorLine] = base::format("%6.2f", speedFactor);
    base::writeLines(path, lines, page);
}

}  // namespace formats
