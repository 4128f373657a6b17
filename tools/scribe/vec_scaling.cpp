#include "tools/scribe/vec_scaling.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>
#include <vector>

namespace scribe {
namespace {

bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool beginsNumber(char c) {
    return c == '-' || c == '.' || std::isdigit(static_cast<unsigned char>(c));
}

/// What each number after a command's letter is: a length is scaled, everything else is copied.
enum class Kind { Copy, Length };

/// The kinds of a command's tokens, its own first one included. Letters whose lower case is no command of its own
/// are read as their upper case, as the drawing does.
std::vector<Kind> kindsOf(char letter) {
    using enum Kind;
    if (beginsNumber(letter)) return {Length, Copy};
    const std::string ownLowerCase = "efijkq";
    if (std::islower(static_cast<unsigned char>(letter)) && ownLowerCase.find(letter) == std::string::npos)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    switch (letter) {
        case 'A':
        case 'C':
        case 'f':
        case 'F':
        case 'G':
        case 'M':
        case 'Y':
        case 'Z':
        case 'P':
        case '#':
            return {Copy};
        case 'B':
        case 'D':
        case 'j':
        case 'L':
        case 'N':
            return {Length, Copy};
        case 'J':
        case 'K':
            return {Length};
        case 'E':
        case 'T':
            return {Length, Length};
        case 'k':
        case 'Q':
            return {Length, Copy, Copy};
        case 'R':
            return {Length, Length, Copy};
        case 'e':
        case 'i':
        case 'I':
        case 'S':
            return {Length, Length, Copy, Copy};
        case 'W':
            return {Copy, Length, Copy};
        case 'V':
            return {Copy, Length, Copy, Copy};
        case 'O':
            return {Copy, Length, Copy, Length, Copy, Copy};
        case 'q':
            return {Length, Length, Copy, Copy};
        case 'X':
            return {Length, Length, Copy};
        default:
            return {Copy};
    }
}

struct Reader {
    const std::string& text;
    size_t at = 0;

    /// The next token with its comma, or nothing when the text ends before a comma closes one.
    std::optional<std::string> token() {
        while (at < text.size() && text[at] == ',') ++at;
        const size_t comma = text.find(',', at);
        if (at >= text.size() || comma == std::string::npos) return std::nullopt;
        std::string result = text.substr(at, comma - at + 1);
        at = comma + 1;
        return result;
    }
};

char firstVisible(const std::string& token) {
    for (const char c : token)
        if (!isSeparator(c)) return c;
    return ',';
}

}  // namespace

std::string scaleToken(const std::string& token, VecScaling scaling) {
    size_t at = 0;
    // A line break in front of a further number belongs to the layout of the file.
    while (at < token.size() && isSeparator(token[at])) ++at;
    if (at < token.size() && !beginsNumber(token[at]) && token[at] != ',') ++at;
    const std::string prefix = token.substr(0, at);
    std::string rest = token.substr(at);
    size_t skip = 0;
    while (skip < rest.size() && rest[skip] == ' ') ++skip;
    const char* start = rest.c_str() + skip;
    char* end = nullptr;
    double value = std::strtod(start, &end);
    // strtod also reads "inf", "nan" and hexadecimal forms, which are no numbers of a picture file.
    if (end == start || !(beginsNumber(*start) || *start == '+')) value = 0;
    value = value * scaling.percent * 0.01;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", scaling.significantDigits, value);
    return prefix + buffer + ",";
}

std::variant<std::string, ScalingError> scaleVecText(const std::string& text, VecScaling scaling) {
    size_t firstBreak = text.find('\n');
    if (text.empty() || firstBreak == std::string::npos) return ScalingError::Syntax;
    // A header whose first line ends with ";" goes on for nine lines; they hold colours, no lengths.
    size_t headerEnd = firstBreak;
    const std::string firstLine = text.substr(0, firstBreak);
    const size_t last = firstLine.find_last_not_of("\r");
    if (last != std::string::npos && firstLine[last] == ';') {
        for (int line = 0; line < 9 && headerEnd != std::string::npos; ++line)
            headerEnd = text.find('\n', headerEnd + 1);
        if (headerEnd == std::string::npos) return text;
    }
    std::string result = text.substr(0, headerEnd);
    Reader reader{text, headerEnd};
    while (true) {
        while (reader.at < text.size() && (isSeparator(text[reader.at]) || text[reader.at] == ',')) {
            if (text[reader.at] != ',') result += text[reader.at];
            ++reader.at;
        }
        if (reader.at >= text.size()) break;
        if (text[reader.at] == '*') {
            if (reader.at + 1 < text.size() && text[reader.at + 1] == '*') {
                result += text.substr(reader.at);
                break;
            }
            const size_t lineEnd = text.find('\n', reader.at);
            if (lineEnd == std::string::npos) return ScalingError::InvalidArgument;
            result += text.substr(reader.at, lineEnd + 1 - reader.at);
            reader.at = lineEnd + 1;
            continue;
        }
        const auto first = reader.token();
        if (!first) return ScalingError::InvalidArgument;
        const char letter = (*first)[0];
        if (letter == 'H' || letter == 'h') {
            // A colour, then a length and an angle for each corner, up to a token beginning "#".
            result += *first;
            while (true) {
                const auto length = reader.token();
                if (!length) return ScalingError::InvalidArgument;
                if (firstVisible(*length) == '#') {
                    result += *length;
                    break;
                }
                const auto angle = reader.token();
                if (!angle) return ScalingError::InvalidArgument;
                result += scaleToken(*length, scaling) + *angle;
            }
            continue;
        }
        const auto kinds = kindsOf(letter);
        std::string command;
        for (size_t i = 0; i < kinds.size(); ++i) {
            const auto token = i == 0 ? first : reader.token();
            if (!token) return ScalingError::InvalidArgument;
            command += kinds[i] == Kind::Length ? scaleToken(*token, scaling) : *token;
        }
        result += command;
    }
    return result;
}

}  // namespace scribe
