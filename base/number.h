#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// The standard number text: a blank or a minus sign first, no zero before the point (" .5"), at most 7 significant
/// digits for a float and 15 for a double, beyond them an exponent (" 1E+20").
std::string str(float value);
std::string str(double value);
template <std::integral Whole>
std::string str(Whole value) {
    return (value < Whole{} ? "" : " ") + std::to_string(value);
}

/// The standard number text without its leading blank.
template <class Number>
std::string numberText(Number value) {
    const std::string text = str(value);
    return text.substr(text.front() == ' ' ? 1 : 0);
}

/// The number as it is joined to a string: without the leading blank, and with a zero before the point ("0.5").
template <class Number>
std::string joinedText(Number value) {
    std::string text = numberText(value);
    const size_t point = text.starts_with('-') ? 1 : 0;
    if (point < text.size() && text[point] == '.') text.insert(point, "0");
    return text;
}

/// The number with which a text begins, 0 if there is none. Blanks are skipped, also between digits; "&H" and "&O"
/// start a hexadecimal and an octal number.
double val(std::string_view text);
/// The number with which a text begins after leading white space, ending at the first character that does not fit.
double leadingNumber(std::string_view text);
/// The same for a whole number, limited to the range of an int.
int leadingInt(std::string_view text);

/// Rounding with halves going to the even neighbour. The conversions throw Overflow outside their range.
double roundHalfEven(double value);
int toInt(double value);
int toInt16(double value);

/// Rounds to `decimals` places, halves (as written in decimal) away from zero.
double ROUNDX(double value, int decimals);
/// The value right-aligned in a picture such as "###" or "####.##"; a number that is too wide keeps all its digits.
std::string FORMATPBDLL(std::string_view picture, double value);
/// Whether a number as it is shown reads as one, so that the noun after it is singular: "1", " 1" and "1." do;
/// "1.5", "1.0", "01" and "-1" do not.
bool readsAsOne(std::string_view shownNumber);
/// A text that names a count may hold its singular first, then "|" and the plural ("/ second|/ seconds"). This is
/// the form for the number as it is shown; a text without a "|" serves every count.
std::string_view formForCount(std::string_view text, std::string_view shownNumber);
/// The singular or the plural of a noun that the program itself puts after a count.
std::string_view formForCount(long long count, std::string_view singular, std::string_view plural);

/// The indexes of `keys` by rising key; equal keys keep their order.
std::vector<int> ARRAYSORT(std::span<const double> keys);

}  // namespace base
