#include "databuild/source.h"

#include <charconv>

#include "base/file.h"
#include "base/text.h"

namespace databuild {

SourceError::SourceError(const Place& place, const std::string& problem)
    : std::runtime_error(place.file + ':' + std::to_string(place.line) + ": error: " + problem) {}

int SourceText::number(int low, int high) const {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (failure != std::errc() || stop != end || value < low || value > high) {
        throw SourceError(place, base::format("\"%s\" is not a number from %d to %d", text.c_str(), low, high));
    }
    return value;
}

SourceLines sourceLines(std::string_view text, const std::string& file) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());

    SourceLines lines;
    for (std::string& line : base::splitLines(text)) {
        const Place place{file, static_cast<int>(lines.size()) + 1};
        if (base::toUtf8(base::codePoints(line)) != line) throw SourceError(place, "the line is not UTF-8");
        lines.push_back({place, std::move(line)});
    }
    return lines;
}

SourceLines readSource(const std::string& file) {
    return sourceLines(base::readFile(file), file);
}

bool isIgnored(const SourceText& line) {
    return line.text.starts_with('#') || base::trim(line.text).empty();
}

std::vector<Section> splitSections(const SourceLines& lines) {
    std::vector<Section> sections(1);
    if (!lines.empty()) sections.front().heading.place = lines.front().place;
    for (const SourceText& line : lines) {
        const std::string text = base::trimRight(line.text);
        if (text.starts_with('[') && text.ends_with(']')) {
            sections.push_back({{line.place, base::trim(text.substr(1, text.size() - 2))}});
        } else if (!text.starts_with('#')) {
            sections.back().lines.push_back(line);
        }
    }
    return sections;
}

Values parseValues(const Section& section) {
    Values values;
    std::string* open = nullptr;
    bool newParagraph = false;
    for (const SourceText& line : section.lines) {
        if (isIgnored(line)) {
            newParagraph = true;
            continue;
        }
        const std::size_t equals = line.text.find('=');
        if (line.text.starts_with(' ') && open) {
            if (!open->empty()) *open += newParagraph ? "\n\n" : " ";
            *open += base::trim(line.text);
        } else if (equals == std::string::npos) {
            throw SourceError(line.place, "expected \"key = value\"");
        } else {
            const std::string key = base::trim(line.text.substr(0, equals));
            const auto [entry, isNew] = values.insert({key, {line.place, base::trim(line.text.substr(equals + 1))}});
            if (!isNew) throw SourceError(line.place, key + " is given twice");
            open = &entry->second.text;
        }
        newParagraph = false;
    }
    return values;
}

}  // namespace databuild
