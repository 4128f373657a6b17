#include "base/field_reader.h"

#include <algorithm>
#include <cstring>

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
    return std::string(lineView());
}

std::string_view FieldReader::lineView() {
    requireMore();
    const std::size_t start = position_;
    position_ = nextStop("\r\n");
    const std::string_view result = std::string_view(text_).substr(start, position_ - start);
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

std::size_t FieldReader::nextStop(std::string_view stops) const {
    // Every line of a picture file of a megabyte passes through here before its first picture shows. The string's own
    // search calls the C library for every character; searching for each stop in turn is ten times as fast, and doing
    // so a window at a time keeps it from running to the end of the text for a stop that comes late or never.
    constexpr std::size_t window = 256;
    const char* const begin = text_.data();
    for (std::size_t from = position_; from < text_.size(); from += window) {
        const std::size_t limit = std::min(text_.size(), from + window);
        std::size_t stop = limit;
        for (const char wanted : stops) {
            if (const void* found = std::memchr(begin + from, wanted, stop - from)) {
                stop = static_cast<std::size_t>(static_cast<const char*>(found) - begin);
            }
        }
        if (stop < limit) return stop;
    }
    return text_.size();
}

std::string FieldReader::takeUntil(std::string_view stops) {
    const std::size_t start = std::min(position_, text_.size());
    position_ = std::max(nextStop(stops), start);
    return text_.substr(start, position_ - start);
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
