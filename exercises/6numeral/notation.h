#pragma once

#include <string>
#include <string_view>

namespace numeral {

/// 1 to 999999; one blank for any other number. 100000, 10000 and 5000 are written u, m and n, which cannot be typed
/// back.
std::string toRoman(long number);

/// A typed Roman numeral, read leniently: a letter before a larger one is taken off it (IC is 99), and M may repeat
/// without limit. The faults are counted, not refused.
struct RomanReading {
    long value = 0;
    /// Characters that are no Roman letter; they add nothing.
    int badChars = 0;
    /// C, X or I more than three times in a row, and D, L or V more than once.
    int repeatErrors = 0;

    bool wellFormed() const { return badChars == 0 && repeatErrors == 0; }
};
RomanReading fromRoman(std::string_view text);

/// The words that describe a badly formed numeral, as the exercise file gives them.
struct RomanErrorWords {
    std::string badChars;
    std::string oneRepeat;
    std::string repeats;
    std::string closing;
};
/// Empty for a well-formed numeral.
std::string romanErrorText(const RomanReading& reading, const RomanErrorWords& words);

/// The low 16 bits, without leading zeros.
std::string toBinary(long number);
std::string toOctal(long number);
/// Upper-case digits.
std::string toHex(long number);

/// A number typed with a prefix: b binary, o octal, h hexadecimal, a leading digit 1-9 decimal, anything else Roman.
/// -1 if it does not convert.
double parseNumber(std::string_view text);

/// The letter of the number-word language chosen by the five flag bits from `base` on.
char wordLanguage(int flags, int base);

}  // namespace numeral
