#include "formats/text_file.h"

#include <algorithm>

#include "base/number.h"
#include "base/path.h"
#include "base/text.h"

namespace formats {

bool SkipToStarLine(base::FieldReader& reader, int stars) {
    const std::string mark = base::repeat("*", stars);
    while (!reader.atEnd()) {
        if (reader.line().starts_with(mark)) return true;
    }
    return false;
}

std::string ReadCsvLine(base::FieldReader& reader) {
    return markEmptyFields(base::trim(reader.line(), " \t"));
}

std::string markEmptyFields(std::string line) {
    while (base::contains(line, ",,")) line = base::replace(line, ",,", ",\"\",");
    return line;
}

Tokens::Tokens(std::string_view line, std::string_view separators) {
    for (size_t start = line.find_first_not_of(separators); start != line.npos;) {
        const size_t end = line.find_first_of(separators, start);
        tokens_.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(separators, end);
    }
}

std::string Tokens::text() {
    return atEnd() ? std::string() : tokens_[next_++];
}

int Tokens::integer() {
    return base::leadingInt(text());
}

double Tokens::number() {
    return base::leadingNumber(text());
}

void Tokens::skip(size_t count) {
    next_ = std::min(next_ + count, tokens_.size());
}

BitLiteral parseBitLiteral(std::string_view text) {
    const std::string literal = base::upper(base::trim(text, " \t"));
    if (!literal.starts_with('B')) return {};
    unsigned bits = 0;
    int illegalDigits = 0;
    for (const char32_t digit : base::codePoints(literal.substr(1))) {
        bits = bits << 1 | (digit == '1');
        illegalDigits += digit != '0' && digit != '1';
    }
    return {true, static_cast<int>(bits), illegalDigits};
}

int fntonum(std::string_view text) {
    const BitLiteral literal = parseBitLiteral(text);
    return base::toInt16(literal.present ? literal.value : base::val(text));
}

std::string makeFullPath(std::string_view name, std::string_view folder) {
    const std::string trimmed = base::trim(name);
    const bool complete = trimmed.empty() || base::isFullPath(trimmed) || base::contains(trimmed, ":");
    return complete ? trimmed : base::joinPath(folder, trimmed);
}

std::string unquoted(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

}  // namespace formats
