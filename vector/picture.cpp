#include "vector/picture.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/number.h"
#include "base/text.h"

namespace vec {
namespace {

/// Files hold many thousands of numbers, nearly all of them plain, which need none of val's copying.
double numberIn(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, std::chars_format::fixed);
    return error == std::errc() && end == text.end() && std::isfinite(number) ? number : base::val(text);
}

Token parseToken(std::string_view field) {
    if (field.empty()) return {};
    const std::string_view rest = field.substr(1);
    if (!base::isLetter(static_cast<unsigned char>(field.front())))
        return {.head = field.front(), .value = numberIn(field)};
    return {.head = field.front(), .argument = numberIn(rest), .plainZero = rest == "0"};
}

}  // namespace

Picture::Picture(std::string_view commands) : text_(std::string(commands) + std::string(endMark)) {}

const std::vector<Token>& Picture::tokens() const {
    if (!tokens_.empty()) return tokens_;
    std::vector<Token> tokens;
    for (std::string_view rest = text_; !rest.empty();) {
        const size_t comma = rest.find(',');
        Token token = parseToken(rest.substr(0, comma));
        token.start = static_cast<int>(text_.size() - rest.size());
        tokens.push_back(token);
        rest.remove_prefix(comma + 1);
    }
    return tokens_ = std::move(tokens);
}

}  // namespace vec
