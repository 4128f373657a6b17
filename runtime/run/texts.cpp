#include "runtime/run/texts.h"

#include <utility>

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

std::string fillInCount(std::string_view pattern, std::string_view shownNumber) {
    return fillIn(base::formForCount(pattern, shownNumber), shownNumber);
}

std::string roundText(double value, int decimals) {
    const std::string text = base::numberText(base::ROUNDX(value, decimals));
    return text.starts_with('.') ? "0" + text : text;
}

namespace {

/// The small letters of code page 850 as their bytes read in code page 1250, each with its capital read so; in the
/// order in which they are replaced.
constexpr std::pair<std::string_view, std::string_view> misreadCapitals[] = {
    {"\u201E", "\u017D"}, {"\u201D", "\u2122"}, {"\u0081", "\u0161"}, {"\u00E1", "SS"},     {"\u2020", "\u0179"},
    {"\u203A", "\u0165"}, {"\u2018", "\u2019"}, {"\u00A0", "\u00B5"}, {"\u2026", "\u00B7"}, {"\u0083", "\u00B6"},
    {"\u201A", "\u0090"}, {"\u0160", "\u00D4"}, {"\u0088", "\u0147"}, {"\u02C7", "\u00D6"}, {"\u0164", "\u0162"},
    {"\u015A", "\u00D7"}, {"\u02D8", "\u0155"}, {"\u2022", "\u0103"}, {"\u201C", "\u00E2"}, {"\u0141", "\u00E9"},
    {"\u2014", "\u00EB"}, {"\u2013", "\u0119"}, {"\u2021", "\u20AC"}, {"\u00A4", "\u0104"},
};

}  // namespace

std::string upperCaseOem(std::string_view text, std::string_view keep, MisreadLetters misread) {
    std::string capitals;
    for (const std::string& character : base::characters(text)) {
        capitals += base::contains(keep, character) ? character : base::replace(base::upper(character), "ß", "SS");
    }
    if (misread == MisreadLetters::Capitalised) {
        for (const auto& [small, capital] : misreadCapitals) capitals = base::replace(capitals, small, capital);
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
