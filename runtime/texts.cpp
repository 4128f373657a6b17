#include "runtime/texts.h"

#include "base/error.h"
#include "base/number.h"
#include "base/text.h"

namespace runtime {

CommaList::CommaList(std::string_view list, char separator) : fields_(base::split(list, separator)) {}

std::string CommaList::text() {
    if (remaining() == 0) throw base::Error(base::ErrorCode::InvalidCall);
    return base::trim(fields_[next_++]);
}

double CommaList::number() {
    return base::val(text());
}

int CommaList::integer() {
    return base::toInt(number());
}

BarParts splitAtBar(std::string_view text) {
    const size_t bar = text.find('|');
    if (bar == std::string_view::npos) return {std::string(text), {}};
    return {base::trim(text.substr(0, bar)), base::trim(text.substr(bar + 1))};
}

std::string fillIn(std::string_view pattern, std::string_view value) {
    return base::replace(pattern, "/", value);
}

std::string fillIn(std::string_view pattern, std::string_view first, std::string_view second) {
    return base::replace(fillIn(pattern, first), "\\", second);
}

std::string roundText(double value, int decimals) {
    const std::string text = base::numberText(base::ROUNDX(value, decimals));
    return text.starts_with('.') ? "0" + text : text;
}

std::string upperCaseOem(std::string_view text, std::string_view keep) {
    std::string capitals;
    for (const std::string& character : base::characters(text)) {
        capitals += base::contains(keep, character) ? character : base::replace(base::upper(character), "ß", "SS");
    }
    return capitals;
}

bool isSectionLine(std::string_view line, int stars) {
    return line.starts_with(std::string(static_cast<size_t>(stars), '*'));
}

int keyOf(std::string_view word) {
    return static_cast<int>(base::upper(base::characterAt(base::trim(word), 0)));
}

char digitChar(int count, bool helpOffered) {
    if (!helpOffered) return '-';
    return count >= 0 && count <= 9 ? static_cast<char>('0' + count) : '9';
}

}  // namespace runtime
