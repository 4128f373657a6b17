#include "vector/raw_vec_file.h"

#include <algorithm>
#include <cctype>

#include "base/error.h"

namespace vec {
namespace {

constexpr int continuationLines = 9;

std::vector<std::string> linesOf(std::string_view bytes, bool& endsWithLineBreak) {
    std::vector<std::string> lines;
    std::string line;
    endsWithLineBreak = true;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r') {
            line += bytes[i];
            continue;
        }
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    if (!line.empty()) {
        lines.push_back(std::move(line));
        endsWithLineBreak = false;
    }
    return lines;
}

bool optionsContinue(const std::string& firstLine) {
    return firstLine.size() > 3 && firstLine.back() == ';';
}

int countOf(const std::string& firstLine) {
    const size_t blank = firstLine.find(' ');
    if (blank == std::string::npos) throw base::Error(base::ErrorCode::InvalidCall, "the count needs a blank after it");
    const std::string field = firstLine.substr(0, blank);
    int count = 0;
    size_t at = 0;
    // A count of many digits stays at a size that every limit refuses, rather than overflowing.
    constexpr int beyondAnyLimit = 100'000'000;
    for (; at < field.size() && std::isdigit(static_cast<unsigned char>(field[at])); ++at)
        count = std::min(count * 10 + (field[at] - '0'), beyondAnyLimit);
    if (at == 0 || at != field.size()) throw base::Error(base::ErrorCode::InvalidCall, "no count: " + field);
    return count;
}

void append(std::string& bytes, const std::string& line) {
    bytes += line + "\r\n";
}

void appendObject(std::string& bytes, const RawVecObject& object) {
    for (const std::string& line : object.lines) append(bytes, line);
    append(bytes, "*" + object.name);
}

}  // namespace

std::string RawVecFile::options() const {
    if (headerLines.empty()) return {};
    std::string text = headerLines.front().size() > 3 ? headerLines.front().substr(3) : "";
    if (!optionsContinue(headerLines.front())) return text;
    text.pop_back();
    for (size_t i = 1; i < headerLines.size(); ++i) text += headerLines[i];
    return text;
}

RawVecFile readRawVecFile(std::string_view bytes, const RawLimits& limits) {
    RawVecFile file;
    const std::vector<std::string> lines = linesOf(bytes, file.endsWithLineBreak);
    if (lines.empty()) throw base::Error(base::ErrorCode::InputPastEnd, "no header");
    const int count = countOf(lines.front());
    if (count > limits.objects) throw base::Error(base::ErrorCode::SubscriptOutOfRange, "too many objects");
    size_t at = 0;
    file.headerLines.push_back(lines[at++]);
    if (optionsContinue(lines.front()))
        for (int i = 0; i < continuationLines && at < lines.size(); ++i) file.headerLines.push_back(lines[at++]);
    for (int number = 0; number < count; ++number) {
        RawVecObject object;
        object.closed = false;
        while (at < lines.size()) {
            if (static_cast<int>(object.lines.size()) + 1 > limits.linesPerObject)
                throw base::Error(base::ErrorCode::SubscriptOutOfRange,
                                  "object " + std::to_string(number) + " is too long");
            const std::string& line = lines[at++];
            if (!line.empty() && line.front() == '*') {
                object.name = line.substr(1);
                object.closed = true;
                break;
            }
            object.lines.push_back(line);
        }
        file.objects.push_back(std::move(object));
    }
    while (at < lines.size()) file.trailingLines.push_back(lines[at++]);
    if (static_cast<int>(file.trailingLines.size()) > limits.trailingLines)
        throw base::Error(base::ErrorCode::SubscriptOutOfRange, "too many lines after the objects");
    return file;
}

std::string writeRawVecFile(const RawVecFile& file) {
    std::string bytes;
    for (const std::string& line : file.headerLines) append(bytes, line);
    // A header cut short before its continuation lines would take the lines that follow into the options when the
    // file is read again: empty ones make it whole.
    if (!file.headerLines.empty() && optionsContinue(file.headerLines.front()) &&
        (!file.objects.empty() || !file.trailingLines.empty())) {
        for (size_t line = file.headerLines.size(); line <= continuationLines; ++line) append(bytes, "");
    }
    for (const RawVecObject& object : file.objects) appendObject(bytes, object);
    for (const std::string& line : file.trailingLines) append(bytes, line);
    // A last line that had no line break keeps it that way, so that an unchanged file is written as read.
    const bool lastIsTrailing = !file.trailingLines.empty();
    const bool lastIsOpenObject = !lastIsTrailing && !file.objects.empty() && !file.objects.back().closed;
    if (!file.endsWithLineBreak && !lastIsOpenObject && bytes.size() >= 2) bytes.resize(bytes.size() - 2);
    return bytes;
}

std::string writeRawVecObject(const RawVecFile& file, int index) {
    if (index < 0 || index >= static_cast<int>(file.objects.size()))
        throw base::Error(base::ErrorCode::SubscriptOutOfRange, "no object " + std::to_string(index));
    std::string bytes;
    append(bytes, "1  " + file.options());
    appendObject(bytes, file.objects[static_cast<size_t>(index)]);
    return bytes;
}

}  // namespace vec
