#include "base/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <array>

#include "base/error.h"
#include "base/text.h"

namespace base {
namespace {

constexpr int firstHighByte = 128;
constexpr char32_t privateUseBase = 0xF700;
using HighHalf = std::array<char32_t, 128>;

HighHalf loadHighHalf(CodePage page) {
    const std::string name = "CP" + std::to_string(static_cast<int>(page));
    const iconv_t converter = iconv_open("WCHAR_T", name.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) throw Error(ErrorCode::Internal, name);
    HighHalf table;
    for (size_t i = 0; i < table.size(); ++i) {
        char byte = static_cast<char>(firstHighByte + i);
        char* in = &byte;
        char* out = reinterpret_cast<char*>(&table[i]);
        size_t inLeft = 1;
        size_t outLeft = sizeof(char32_t);
        iconv(converter, &in, &inLeft, &out, &outLeft);
        if (outLeft != 0) table[i] = privateUseBase + firstHighByte + i;
    }
    iconv_close(converter);
    return table;
}

template <CodePage page>
const HighHalf& cached() {
    static const HighHalf table = loadHighHalf(page);
    return table;
}

const HighHalf& highHalf(CodePage page) {
    switch (page) {
        case CodePage::Oem850:
            return cached<CodePage::Oem850>();
        case CodePage::Oem852:
            return cached<CodePage::Oem852>();
        case CodePage::Oem857:
            return cached<CodePage::Oem857>();
        case CodePage::Ansi1250:
            return cached<CodePage::Ansi1250>();
        case CodePage::Ansi1252:
            return cached<CodePage::Ansi1252>();
        case CodePage::Ansi1254:
            return cached<CodePage::Ansi1254>();
    }
    throw Error(ErrorCode::InvalidCall);
}

// The base letters of U+00C0 to U+017F, one to a character; a blank marks a letter of two (below).
constexpr std::string_view latinBases =
    "AAAAAA CEEEEIIIIDNOOOOOxOUUUUY  aaaaaa ceeeeiiiidnooooo:ouuuuy y"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi  JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo  RrRrRrSsSsSsSsTtTtTtUuUuUuUu"
    "UuUuWwYyYZzZzZzs";
constexpr char32_t firstLatinBase = 0xC0;

struct Replacement {
    char32_t character;
    std::string_view stored;
};

constexpr std::array replacements{
    // Letters of two, and letters beyond the table above.
    Replacement{0xC6, "AE"},
    Replacement{0xDE, "TH"},
    Replacement{0xDF, "ss"},
    Replacement{0xE6, "ae"},
    Replacement{0xFE, "th"},
    Replacement{0x132, "IJ"},
    Replacement{0x133, "ij"},
    Replacement{0x152, "OE"},
    Replacement{0x153, "oe"},
    Replacement{0x192, "f"},
    Replacement{0x1A0, "O"},
    Replacement{0x1A1, "o"},
    Replacement{0x1AF, "U"},
    Replacement{0x1B0, "u"},
    Replacement{0x1CD, "A"},
    Replacement{0x1CE, "a"},
    Replacement{0x1CF, "I"},
    Replacement{0x1D0, "i"},
    Replacement{0x1D1, "O"},
    Replacement{0x1D2, "o"},
    Replacement{0x1D3, "U"},
    Replacement{0x1D4, "u"},
    Replacement{0x218, "S"},
    Replacement{0x219, "s"},
    Replacement{0x21A, "T"},
    Replacement{0x21B, "t"},
    Replacement{0x1E9E, "SS"},
    // Blanks and dashes.
    Replacement{0xA0, " "},
    Replacement{0x2000, " "},
    Replacement{0x2001, " "},
    Replacement{0x2002, " "},
    Replacement{0x2003, " "},
    Replacement{0x2004, " "},
    Replacement{0x2005, " "},
    Replacement{0x2006, " "},
    Replacement{0x2007, " "},
    Replacement{0x2008, " "},
    Replacement{0x2009, " "},
    Replacement{0x200A, " "},
    Replacement{0x202F, " "},
    Replacement{0x205F, " "},
    Replacement{0x200B, ""},
    Replacement{0x200C, ""},
    Replacement{0x200D, ""},
    Replacement{0x2060, ""},
    Replacement{0xFEFF, ""},
    Replacement{0xAD, ""},
    Replacement{0x2010, "-"},
    Replacement{0x2011, "-"},
    Replacement{0x2012, "-"},
    Replacement{0x2013, "-"},
    Replacement{0x2014, "-"},
    Replacement{0x2015, "-"},
    Replacement{0x2212, "-"},
    // Quotes.
    Replacement{0x2018, "'"},
    Replacement{0x2019, "'"},
    Replacement{0x201A, "'"},
    Replacement{0x201B, "'"},
    Replacement{0x2032, "'"},
    Replacement{0xB4, "'"},
    Replacement{0x201C, "\""},
    Replacement{0x201D, "\""},
    Replacement{0x201E, "\""},
    Replacement{0x201F, "\""},
    Replacement{0x2033, "\""},
    Replacement{0x2039, "<"},
    Replacement{0x203A, ">"},
    Replacement{0xAB, "<<"},
    Replacement{0xBB, ">>"},
    // Signs.
    Replacement{0x20AC, "EUR"},
    Replacement{0xA3, "GBP"},
    Replacement{0xA5, "JPY"},
    Replacement{0x20BA, "TRY"},
    Replacement{0xA2, "c"},
    Replacement{0x2026, "..."},
    Replacement{0x2022, "*"},
    Replacement{0xB7, "."},
    Replacement{0xA9, "(C)"},
    Replacement{0xAE, "(R)"},
    Replacement{0x2122, "TM"},
    Replacement{0xB0, "o"},
    Replacement{0xB1, "+/-"},
    Replacement{0xB2, "2"},
    Replacement{0xB3, "3"},
    Replacement{0xB9, "1"},
    Replacement{0xBC, "1/4"},
    Replacement{0xBD, "1/2"},
    Replacement{0xBE, "3/4"},
    Replacement{0xA7, "S."},
    Replacement{0xB5, "u"},
    Replacement{0xAA, "a"},
    Replacement{0xBA, "o"},
    Replacement{0x2030, "o/oo"},
    Replacement{0x2264, "<="},
    Replacement{0x2265, ">="},
    Replacement{0x2260, "<>"},
    Replacement{0x2192, "->"},
    Replacement{0x2190, "<-"},
    Replacement{0xA1, "!"},
    Replacement{0xBF, "?"},
    Replacement{0xA6, "|"},
};

std::string_view namedForm(char32_t character) {
    for (const Replacement& replacement : replacements)
        if (replacement.character == character) return replacement.stored;
    if (character >= firstLatinBase && character < firstLatinBase + latinBases.size()) {
        const char* base = &latinBases[character - firstLatinBase];
        if (*base != ' ') return {base, 1};
    }
    const bool combiningMark =
        (character >= 0x300 && character <= 0x36F) || (character >= 0x1AB0 && character <= 0x1AFF) ||
        (character >= 0x1DC0 && character <= 0x1DFF) || (character >= 0x20D0 && character <= 0x20FF) ||
        (character >= 0xFE20 && character <= 0xFE2F);
    return combiningMark ? std::string_view() : std::string_view("?");
}

}  // namespace

CodePage oemPage(std::string_view languageCode) {
    const std::string code = upper(trim(languageCode));
    if (code == "PL" || code == "H" || code == "YU") return CodePage::Oem852;
    return code == "TR" ? CodePage::Oem857 : CodePage::Oem850;
}

CodePage ansiPage(std::string_view languageCode) {
    return ansiPage(oemPage(languageCode));
}

CodePage ansiPage(CodePage oem) {
    if (oem == CodePage::Oem852) return CodePage::Ansi1250;
    return oem == CodePage::Oem857 ? CodePage::Ansi1254 : CodePage::Ansi1252;
}

char32_t decodeByte(unsigned char byte, CodePage page) {
    return byte < firstHighByte ? byte : highHalf(page)[byte - firstHighByte];
}

std::string decode(std::string_view bytes, CodePage page) {
    std::string text;
    text.reserve(bytes.size());
    for (auto plain = bytes.begin(); plain != bytes.end();) {
        const auto high = std::find_if(plain, bytes.end(), [](unsigned char byte) { return byte >= firstHighByte; });
        text.append(plain, high);
        if (high == bytes.end()) break;
        text += toUtf8(decodeByte(*high, page));
        plain = high + 1;
    }
    return text;
}

std::optional<unsigned char> encodeCharacter(char32_t character, CodePage page) {
    if (character < firstHighByte) return character;
    const HighHalf& table = highHalf(page);
    const auto found = std::ranges::find(table, character);
    if (found == table.end()) return std::nullopt;
    return firstHighByte + (found - table.begin());
}

std::string encode(std::string_view text, CodePage page) {
    std::string bytes;
    for (char32_t character : codePoints(text))
        bytes += static_cast<char>(encodeCharacter(character, page).value_or('?'));
    return bytes;
}

bool canEncode(std::string_view text, CodePage page) {
    return std::ranges::all_of(codePoints(text), [page](char32_t c) { return encodeCharacter(c, page).has_value(); });
}

std::string storedForm(char32_t character, CodePage page) {
    if (encodeCharacter(character, page)) return toUtf8(character);
    std::string stored;
    // Replacements are plain ASCII, which every page holds; the check keeps it so.
    for (const char32_t part : codePoints(namedForm(character)))
        stored += encodeCharacter(part, page) ? toUtf8(part) : std::string("?");
    return stored;
}

bool hasStoredForm(char32_t character, CodePage page) {
    return encodeCharacter(character, page) || namedForm(character) != "?" || character == U'¿';
}

std::string storable(std::string_view text, CodePage page) {
    std::string stored;
    stored.reserve(text.size());
    for (const char32_t character : codePoints(text)) stored += storedForm(character, page);
    return stored;
}

std::vector<char32_t> unstorable(std::string_view text, CodePage page) {
    std::vector<char32_t> found;
    for (const char32_t character : codePoints(text))
        if (!encodeCharacter(character, page) && std::ranges::find(found, character) == found.end())
            found.push_back(character);
    return found;
}

std::string namedCharacters(const std::vector<char32_t>& characters) {
    std::string named;
    for (const char32_t character : characters) {
        if (!named.empty()) named += ' ';
        const bool control = character < U' ' || (character >= U'\x7f' && character < U'\xa0');
        named += control ? format("U+%04X", static_cast<unsigned>(character)) : toUtf8(character);
    }
    return named;
}

std::string encodeStorable(std::string_view text, CodePage page) {
    return encode(storable(text, page), page);
}

}  // namespace base
