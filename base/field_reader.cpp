#include "base/field_reader.h"

#include <algorithm>

#include "base/error.h"
#include "base/file.h"
#include "base/number.h"
#include "base/text.h"

namespace base {

FieldReader::FieldReader(std::string text, std::string name) : text_(std::move(text)), name_(std::move(name)) {}

FieldReader FieldReader::open(std::string_view path, CodePage page) {
    return FieldReader(readText(path, page), std::string(path));
}

std::string FieldReader::line() {
    requireMore();
    std::string result = takeUntil("\r\n");
    skipDelimiter();
    return result;
}

std::string FieldReader::text() {
    return field(",\r\n");
}

double FieldReader::number() {
    return val(field(", \t\r\n"));
}

int FieldReader::integer() {
    return toInt(number());
}

void FieldReader::skipLines(int count) {
    for (int i = 0; i < count; ++i) line();
}

void FieldReader::skipFields(int count) {
    for (int i = 0; i < count; ++i) text();
}

void FieldReader::requireMore() const {
    if (atEnd()) throw Error(ErrorCode::InputPastEnd, name_);
}

void FieldReader::skipBlanks() {
    position_ = std::min(text_.find_first_not_of(" \t", position_), text_.size());
}

std::string FieldReader::takeUntil(std::string_view stops) {
    // The string's own search calls the C library for every character, which shows in picture files.
    const std::string_view rest = std::string_view(text_).substr(position_);
    std::string taken(rest.begin(), std::ranges::find_first_of(rest, stops));
    position_ += taken.size();
    return taken;
}

void FieldReader::skipDelimiter() {
    const std::string_view rest = std::string_view(text_).substr(position_);
    if (rest.starts_with("\r\n")) {
        position_ += 2;
    } else if (rest.find_first_of(",\r\n") == 0) {
        ++position_;
    }
}

std::string FieldReader::field(std::string_view stops) {
    requireMore();
    skipBlanks();
    std::string result;
    if (!atEnd() && text_[position_] == '"') {
        ++position_;
        result = takeUntil("\"\r\n");
        takeUntil(stops);
    } else {
        result = trimRight(takeUntil(stops), " \t");
    }
    skipBlanks();
    skipDelimiter();
    return result;
}

}  // namespace base
