#include "exercises/6numeral/notation.h"

#include <array>
#include <utility>

#include "base/flags.h"
#include "base/text.h"
#include "formats/text_file.h"

namespace numeral {
namespace {

struct RomanPair {
    std::string_view symbol;
    long value;
};

constexpr std::array<RomanPair, 13> romanPairs{{{"M", 1000},
                                                {"CM", 900},
                                                {"D", 500},
                                                {"CD", 400},
                                                {"C", 100},
                                                {"XC", 90},
                                                {"L", 50},
                                                {"XL", 40},
                                                {"X", 10},
                                                {"IX", 9},
                                                {"V", 5},
                                                {"IV", 4},
                                                {"I", 1}}};

std::string replaceRuns(std::string text, std::string_view run, std::string_view by) {
    for (size_t at = text.find(run); at != std::string::npos; at = text.find(run, at + by.size())) {
        text.replace(at, run.size(), by);
    }
    return text;
}

long romanValue(char letter) {
    for (const RomanPair& pair : romanPairs) {
        if (pair.symbol.size() == 1 && pair.symbol[0] == letter) return pair.value;
    }
    return 0;
}

std::string digitsInBase(long number, int base) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    if (number == 0) return "0";
    const bool negative = number < 0;
    unsigned long rest = negative ? static_cast<unsigned long>(-number) : static_cast<unsigned long>(number);
    std::string text;
    for (; rest > 0; rest /= base) text.insert(text.begin(), digits[rest % base]);
    return negative ? "-" + text : text;
}

/// Digits of that base after the prefix letter; -1 if there are none or another character comes.
double prefixedValue(std::string_view digits, int base) {
    if (digits.empty()) return -1;
    double value = 0;
    for (const char digit : digits) {
        const char upper = static_cast<char>(base::upper(static_cast<char32_t>(digit)));
        const int figure = upper >= '0' && upper <= '9'   ? upper - '0'
                           : upper >= 'A' && upper <= 'F' ? upper - 'A' + 10
                                                          : 99;
        if (figure >= base) return -1;
        value = value * base + figure;
    }
    // As a 32-bit whole number: eight hexadecimal digits from 8 on are negative.
    constexpr double wrap = 4294967296.0;
    if (base != 10 && value >= wrap) return -1;
    if (base != 10 && value >= wrap / 2) return value - wrap;
    return value;
}

}  // namespace

std::string toRoman(long number) {
    if (number < 1 || number >= 1000000) return " ";
    std::string text;
    for (const RomanPair& pair : romanPairs) {
        if (number < pair.value) continue;
        const bool repeatable = pair.value == 1 || pair.value == 10 || pair.value == 100 || pair.value == 1000;
        const long count = repeatable ? number / pair.value : 1;
        for (long i = 0; i < count; ++i) text += pair.symbol;
        number -= pair.value * count;
    }
    text = replaceRuns(std::move(text), std::string(100, 'M'), "u");
    text = replaceRuns(std::move(text), std::string(10, 'M'), "m");
    return replaceRuns(std::move(text), "MMMMM", "n");
}

RomanReading fromRoman(std::string_view text) {
    RomanReading reading;
    int runC = 0, runX = 0, runI = 0;
    int countD = 0, countL = 0, countV = 0;
    char previous = 'a';
    long previousValue = 2000000000;
    for (const char raw : text) {
        const char letter = static_cast<char>(base::upper(static_cast<char32_t>(static_cast<unsigned char>(raw))));
        const long value = static_cast<unsigned char>(raw) < 128 ? romanValue(letter) : 0;
        if (value == 0) {
            ++reading.badChars;
            continue;
        }
        reading.value += value > previousValue ? value - 2 * previousValue : value;
        previousValue = value;
        countD += letter == 'D';
        countL += letter == 'L';
        countV += letter == 'V';
        if (letter == previous) {
            int* run = letter == 'C' ? &runC : letter == 'X' ? &runX : letter == 'I' ? &runI : nullptr;
            if (run && ++*run > 2) ++reading.repeatErrors;
        } else {
            runC = runX = runI = 0;
        }
        previous = letter;
    }
    for (const int count : {countD, countL, countV}) {
        if (count > 0) reading.repeatErrors += count - 1;
    }
    return reading;
}

std::string romanErrorText(const RomanReading& reading, const RomanErrorWords& words) {
    std::string text;
    if (reading.badChars > 0) text = " " + std::to_string(reading.badChars) + " " + words.badChars;
    if (reading.repeatErrors > 0) {
        if (!text.empty()) text += ",";
        text += " " + std::to_string(reading.repeatErrors) + " " +
                (reading.repeatErrors > 1 ? words.repeats : words.oneRepeat);
    }
    if (!text.empty()) text += " " + words.closing;
    return text;
}

std::string toBinary(long number) {
    return digitsInBase(number & 0xFFFF, 2);
}
std::string toOctal(long number) {
    return digitsInBase(number, 8);
}
std::string toHex(long number) {
    return digitsInBase(number, 16);
}

double parseNumber(std::string_view text) {
    const std::string copy = base::trimLeft(text);
    if (copy.empty()) return static_cast<double>(fromRoman(copy).value);
    const std::string_view rest = std::string_view(copy).substr(1);
    switch (copy[0]) {
        case 'o':
        case 'O':
            return prefixedValue(rest, 8);
        case 'h':
        case 'H':
            return prefixedValue(rest, 16);
        case 'b':
        case 'B':
            return formats::fntonum(copy);
        default:
            if (copy[0] >= '1' && copy[0] <= '9')
                return prefixedValue(copy.substr(0, copy.find_first_not_of("0123456789")), 10);
            return static_cast<double>(fromRoman(copy).value);
    }
}

char wordLanguage(int flags, int base) {
    const auto bit = [&](int k) { return base::isBitSet(flags, base + k); };
    char letter = 'd';
    for (int k = 0; k <= 4; ++k) {
        if (bit(k)) letter = "efnis"[k];
    }
    if (bit(0)) {
        for (int j = 1; j <= 4; ++j) {
            if (bit(j)) letter = "utko"[j - 1];
        }
    } else if (bit(1)) {
        if (bit(2)) letter = 'p';
        if (bit(3)) letter = 'l';
    }
    return letter;
}

}  // namespace numeral
