#include "databuild/text_source.h"

#include <cctype>

#include "base/text.h"

namespace databuild {
namespace {

constexpr std::string_view commentMark = "{{#}}";
constexpr std::string_view ansiMark = "{{ansi}}";

std::string markupBytes(const Place& place, const std::string& markup, int exerciseCount) {
    const auto isHex = [](unsigned char digit) { return std::isxdigit(digit) != 0; };
    if (markup.empty()) return {};
    if (markup == "exerciseCount") return std::to_string(exerciseCount);
    if (markup.size() == 2 && isHex(markup[0]) && isHex(markup[1])) {
        return {static_cast<char>(std::stoi(markup, nullptr, 16))};
    }
    throw SourceError(place, "unknown markup {{" + markup + "}}");
}

std::string encodeLine(const SourceText& line, base::CodePage page, int exerciseCount) {
    std::string_view rest = line.text;
    if (rest.starts_with(ansiMark)) {
        rest.remove_prefix(ansiMark.size());
        page = base::ansiPage(page);
    }
    requireEncodable(line, page);

    std::string bytes;
    for (;;) {
        const std::size_t open = rest.find("{{");
        const std::size_t close = rest.find("}}", open);
        if (close == std::string_view::npos) return bytes + base::encode(rest, page);
        bytes += base::encode(rest.substr(0, open), page);
        bytes += markupBytes(line.place, std::string(rest.substr(open + 2, close - open - 2)), exerciseCount);
        rest.remove_prefix(close + 2);
    }
}

}  // namespace

base::CodePage pageOf(std::string_view installedName) {
    const std::vector<std::string> parts = base::split(installedName, '/');
    return parts.size() > 2 && parts[0] == "ll" ? base::oemPage(parts[1]) : base::CodePage::Oem850;
}

void requireEncodable(const SourceText& text, base::CodePage page) {
    for (const char32_t character : base::codePoints(text.text)) {
        if (base::encodeCharacter(character, page)) continue;
        throw SourceError(text.place, base::format("code page %d has no \"%s\" (U+%04X)", static_cast<int>(page),
                                                   base::toUtf8(character).c_str(), static_cast<unsigned>(character)));
    }
}

std::string encodeText(const SourceLines& lines, base::CodePage page, int exerciseCount) {
    std::string bytes;
    for (const SourceText& line : lines) {
        if (!line.text.starts_with(commentMark)) bytes += encodeLine(line, page, exerciseCount) + "\r\n";
    }
    return bytes;
}

}  // namespace databuild
