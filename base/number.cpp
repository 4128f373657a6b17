#include "base/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

#include "base/error.h"
#include "base/text.h"

namespace base {
namespace {

std::string significantText(double value, int precision) {
    if (!std::isfinite(value)) throw Error(ErrorCode::Overflow);
    if (value == 0) return " 0";
    const std::string scientific = format("%.*e", precision - 1, std::abs(value));
    const size_t exponentAt = scientific.find('e');
    const int exponent = leadingInt(scientific.substr(exponentAt + 1));
    const std::string digits = trimRight(replace(scientific.substr(0, exponentAt), ".", ""), "0");
    const int count = length(digits);
    const std::string sign = value < 0 ? "-" : " ";
    if (exponent >= precision || count - exponent - 1 > precision) {
        return sign + digits[0] + (count > 1 ? "." : "") + digits.substr(1) + format("E%+03d", exponent);
    }
    if (exponent < 0) return sign + '.' + std::string(-exponent - 1, '0') + digits;
    if (count <= exponent + 1) return sign + padRight(digits, exponent + 1, '0');
    return sign + digits.substr(0, exponent + 1) + '.' + digits.substr(exponent + 1);
}

/// Up to four hexadecimal digits' worth is a signed 16-bit word, more a signed 32-bit word.
double wordValue(std::string_view digits, int radix) {
    std::uint32_t word = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), word, radix);
    return word <= 0xFFFF ? static_cast<std::int16_t>(word) : static_cast<std::int32_t>(word);
}

template <class Whole>
Whole roundedTo(double value) {
    const double rounded = roundHalfEven(value);
    const auto lowest = static_cast<double>(std::numeric_limits<Whole>::min());
    if (!(rounded >= lowest && rounded < -lowest)) throw Error(ErrorCode::Overflow);
    return static_cast<Whole>(rounded);
}

}  // namespace

std::string str(float value) {
    return significantText(value, 7);
}

std::string str(double value) {
    return significantText(value, 15);
}

double val(std::string_view text) {
    std::string packed = upper(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    if (packed.starts_with("&H")) return wordValue(packed.substr(2), 16);
    if (packed.starts_with("&O")) return wordValue(packed.substr(2), 8);
    return leadingNumber(replace(packed, "D", "E"));
}

double leadingNumber(std::string_view text) {
    std::string digits = trimLeft(text, " \t\r\n");
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.erase(0, 1);
    if (!isDigit(digits[0]) && digits[0] != '.') return 0;
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return negative ? 0 - value : value;
}

int leadingInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    const double value = leadingNumber(text.substr(0, text.find_first_of(".eE")));
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

double roundHalfEven(double value) {
    return std::nearbyint(value) + 0.0;
}

int toInt(double value) {
    return roundedTo<std::int32_t>(value);
}

int toInt16(double value) {
    return roundedTo<std::int16_t>(value);
}

double ROUNDX(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    if (!(std::abs(scaled) < 1e15) || scale == 0) return value;
    // Cutting to 15 digits removes the binary noise that would make 1.005 round down. Adding 0 removes "-0".
    return std::round(leadingNumber(format("%.14e", scaled))) / scale + 0.0;
}

std::string FORMATPBDLL(std::string_view picture, double value) {
    const size_t point = picture.find('.');
    const int decimals = point == picture.npos ? 0 : static_cast<int>(std::ranges::count(picture.substr(point), '#'));
    std::string text = format("%.*f", decimals, ROUNDX(value, decimals));
    if (picture.ends_with('.')) text += '.';
    if (length(text) > length(picture) && (text.starts_with("0.") || text.starts_with("-0."))) {
        text.erase(text.find('0'), 1);
    }
    return padLeft(text, length(picture));
}

std::vector<int> ARRAYSORT(std::span<const double> keys) {
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [keys](int index) { return keys[index]; });
    return order;
}

bool readsAsOne(std::string_view shownNumber) {
    const size_t first = shownNumber.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    const size_t last = shownNumber.find_last_not_of(' ');
    const std::string_view number = shownNumber.substr(first, last - first + 1);
    return number == "1" || number == "1.";
}

std::string_view formForCount(std::string_view text, std::string_view shownNumber) {
    const size_t bar = text.find('|');
    if (bar == std::string_view::npos) return text;
    return readsAsOne(shownNumber) ? text.substr(0, bar) : text.substr(bar + 1);
}

std::string_view formForCount(long long count, std::string_view singular, std::string_view plural) {
    return count == 1 ? singular : plural;
}

}  // namespace base
