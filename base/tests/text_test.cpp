#include "base/text.h"

#include <gmock/gmock.h>

#include <functional>

#include "base/code_page.h"
#include "base/random.h"
#include "base/scramble.h"

namespace base {
namespace {

using testing::ElementsAre;

std::string allBytes() {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    return bytes;
}

TEST(Text, CountsAndCutsByCharacters) {
    const std::string text = "Größe═𝄞";
    EXPECT_EQ(length(text), 7);
    EXPECT_EQ(left(text, 3), "Grö");
    EXPECT_EQ(right(text, 2), "═𝄞");
    EXPECT_EQ(mid(text, 3, 2), "ße");
    EXPECT_EQ(indexOf(text, "e"), 4);
    EXPECT_EQ(indexOf(text, "ö", 3), -1);
    EXPECT_EQ(characterAt(text, 6), U'𝄞');
    EXPECT_EQ(toUtf8(codePoints(text)), text);
    EXPECT_EQ(fit("öl", 3) + fit("Ölkanne", 2) + padLeft("ü", 2), "öl Öl ü");
}

TEST(Text, ClampsAtTheEndsAndSurvivesBrokenSequences) {
    EXPECT_EQ(left("ab", -1) + mid("ab", 5) + right("ab", 0) + trim("   "), "");
    EXPECT_EQ(right("ab", 9), "ab");
    EXPECT_EQ(characterAt("ab", -1) + characterAt("ab", 2), 0u);
    EXPECT_EQ(length("a\xC3"), 2);
    EXPECT_EQ(length("\xE2\x95z"), 3);
}

TEST(Text, ChangesCaseInAllTwelveLanguages) {
    EXPECT_EQ(upper("äöüéñ łśżź őű čđ ğş ÿ ß÷{`"), "ÄÖÜÉÑ ŁŚŻŹ ŐŰ ČĐ ĞŞ Ÿ ß÷{`");
    EXPECT_EQ(lower("ÄÖÜÉÑ ŁŚŻŹ ŐŰ ČĐ ĞŞ Ÿ ×[@"), "äöüéñ łśżź őű čđ ğş ÿ ×[@");
    EXPECT_EQ(upper("ı") + lower("İ"), "Ii");
}

TEST(Text, SplitsAndReplaces) {
    EXPECT_THAT(split(",a,,", ','), ElementsAre("", "a", "", ""));
    EXPECT_THAT(splitLines("a\r\n\nb"), ElementsAre("a", "", "b"));
    EXPECT_THAT(splitLines(""), ElementsAre());
    EXPECT_EQ(replace("aaa", "aa", "a-aa"), "a-aaa");
    EXPECT_EQ(replace("abc", "", "x"), "abc");
}

TEST(Text, WrapsBetweenWordsAndElseBetweenCharactersLosingNoCharacter) {
    using Rows = std::vector<std::string_view>;
    const struct {
        std::string_view line;
        int columns;
        Rows rows;
    } cases[] = {
        {"Split-half reliability: Comparison of the halves",
         30,
         {"Split-half reliability:", "Comparison of the halves"}},
        {"Comparison of the halves", 20, {"Comparison of the", "halves"}},
        {"Output: Results file Task results Events", 28, {"Output: Results file Task", "results Events"}},
        {"fits as it is", 13, {"fits as it is"}},
        {"abc def", 3, {"abc", "def"}},
        {"ab   cd   ", 3, {"ab", "cd"}},
        {"   indented text", 12, {"   indented", "text"}},
        {"  abcdefgh", 5, {"  abc", "defgh"}},
        {"Größenvergleich", 5, {"Größe", "nverg", "leich"}},
        {"x", 0, {"x"}},
        {"", 5, {""}},
    };
    for (const auto& [line, columns, rows] : cases) EXPECT_EQ(wrapLine(line, columns), rows) << line;
    // Measured by width: a row of one character fits even where it is too wide.
    const auto width = [](std::string_view row) { return std::ranges::count(row, 'W') * 3 + std::ssize(row); };
    EXPECT_EQ(wrapLine("a WW", [&](std::string_view row) { return width(row) <= 4; }), (Rows{"a", "W", "W"}));
}

/// The search for a row as it was first written: it tries every longer start of the rest, one character more each
/// time. Kept to show that the faster search cuts every line where this one did.
std::vector<std::string_view> wrappedOneCharacterAtATime(std::string_view line,
                                                         const std::function<bool(std::string_view)>& fits) {
    const auto bytesAt = [](std::string_view text, size_t offset) { return left(text.substr(offset), 1).size(); };
    std::vector<std::string_view> rows;
    std::string_view rest = line;
    while (!rest.empty() && !fits(rest)) {
        size_t end = bytesAt(rest, 0);
        while (end < rest.size()) {
            const size_t next = end + bytesAt(rest, end);
            if (next >= rest.size() || !fits(rest.substr(0, next))) break;
            end = next;
        }
        rows.push_back(takeRow(rest, end));
        if (rest.empty()) return rows;
    }
    rows.push_back(rest);
    return rows;
}

/// Lines of words, long words, runs of blanks, tabs and letters of two to four bytes, some of them broken.
std::vector<std::string> linesToWrap() {
    std::vector<std::string> lines{"",
                                   " ",
                                   "     ",
                                   "a",
                                   "ab cd",
                                   "  leading blanks and a word",
                                   "trailing blanks    ",
                                   "Äußerstlangeswortohneeinzigeslückeundnochlänger",
                                   "\tTab\tin\t\tthe line\t",
                                   "Größe═𝄞 Größe═𝄞 Größe═𝄞 Größe═𝄞",
                                   "broken \xC3 byte \xF0\x9D and \xE2\x95 letters",
                                   "WWWW iiii WW ii W i"};
    const std::vector<std::string> pieces{"a", "bc", "W", "ä", "ß", "═", "𝄞", " ", "  ", "\t", "\xC3", "word "};
    Random random(87);
    for (int line = 0; line < 300; ++line) {
        std::string text;
        for (int piece = random.below(160); piece > 0; --piece) text += random.pick(pieces);
        lines.push_back(text);
    }
    return lines;
}

TEST(Text, WrapsEveryLineWhereTryingEachLongerStartWould) {
    // Widths as a font gives them: a W three times as wide as an i, a tab as wide as four letters.
    const auto width = [](std::string_view row) {
        int sum = 0;
        for (const char32_t c : codePoints(row)) sum += c == 'W' ? 3 : c == '\t' ? 4 : c == 'i' ? 1 : 2;
        return sum;
    };
    for (const std::string& line : linesToWrap()) {
        for (const int columns : {0, 1, 2, 3, 7, 20, 80}) {
            const auto byColumns = [columns](std::string_view row) { return length(row) <= columns; };
            EXPECT_EQ(wrapLine(line, columns), wrappedOneCharacterAtATime(line, byColumns)) << line << " " << columns;
            const auto byWidth = [&, columns](std::string_view row) { return width(row) <= 2 * columns; };
            EXPECT_EQ(wrapLine(line, byWidth), wrappedOneCharacterAtATime(line, byWidth)) << line << " " << columns;
        }
    }
}

TEST(Text, WrappingMeasuresALongLineAFewTimesOver) {
    std::string line;
    for (int word = 0; line.size() < 20'000; ++word) line += "word" + std::to_string(word % 1000) + ' ';
    size_t measured = 0;
    const auto rows = wrapLine(line, [&](std::string_view row) {
        measured += row.size();
        return length(row) <= 80;
    });
    EXPECT_GT(rows.size(), 250u);
    EXPECT_LE(measured, 6 * line.size()) << "every longer start measured again";
}

TEST(CodePages, EveryByteSurvivesARoundTrip) {
    for (const int number : {850, 852, 857, 1250, 1252, 1254}) {
        const auto page = static_cast<CodePage>(number);
        EXPECT_EQ(encode(decode(allBytes(), page), page), allBytes()) << number;
    }
}

TEST(CodePages, FollowTheLanguage) {
    EXPECT_EQ(encode("ä═€", oemPage("D")), "\x84\xCD?");
    EXPECT_EQ(encode("ä€", ansiPage("USA")), "\xE4\x80");
    EXPECT_EQ(encode("ł", oemPage("pl")) + encode("ł", ansiPage("PL")), "\x88\xB3");
    EXPECT_EQ(encode("ğ", oemPage("TR")) + encode("ğ", ansiPage("TR")), "\xA7\xF0");
    EXPECT_FALSE(canEncode("ł", oemPage("D")));
}

TEST(CodePages, StoreWhatThePageLacksAsItsBaseLetterOrNamedSign) {
    struct Case {
        std::string typed;
        CodePage page;
        std::string stored;
    };
    const Case cases[] = {
        {"Łukasz Wąsik", CodePage::Oem850, "Lukasz Wasik"},
        {"Şule Yıldız", CodePage::Oem850, "Sule Yıldız"},
        {"Grüße – ok € — „x“ ‘y’", CodePage::Oem850, "Grüße - ok EUR - \"x\" 'y'"},
        {"Übungen für Şule", CodePage::Oem850, "Übungen für Sule"},
        {"Łukasz Wąsik ĘŚĆŻŹŃÓ", CodePage::Oem852, "Łukasz Wąsik ĘŚĆŻŹŃÓ"},
        {"Şule Yıldız à ñ Æ", CodePage::Oem857, "Şule Yıldız à ñ Æ"},
        {"Ørsted è ñ Æ œ £", CodePage::Oem852, "Orsted e n AE oe GBP"},
        {"Ș ț ǎ ẞ", CodePage::Oem850, "S t a SS"},
        {"e\u0301 … 中", CodePage::Oem850, "e ... ?"},
        {"€ – „“", CodePage::Ansi1252, "€ – „“"},
        {"ł €", CodePage::Ansi1252, "l €"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(storable(c.typed, c.page), c.stored) << c.typed;
        EXPECT_TRUE(canEncode(c.stored, c.page)) << c.typed;
        EXPECT_EQ(encodeStorable(c.typed, c.page), encode(c.stored, c.page)) << c.typed;
    }
    EXPECT_EQ(storedForm(U'ł', CodePage::Oem850), "l");
    EXPECT_EQ(storedForm(U'ł', CodePage::Oem852), "ł");
    EXPECT_TRUE(hasStoredForm(U'ł', CodePage::Oem850) && hasStoredForm(U'\u0301', CodePage::Oem850));
    EXPECT_FALSE(hasStoredForm(U'Ж', CodePage::Oem850) || hasStoredForm(U'中', CodePage::Oem852));
    EXPECT_THAT(unstorable("Grüße – ok € – Ł", CodePage::Oem850), ElementsAre(U'–', U'€', U'Ł'));
    EXPECT_THAT(unstorable("Grüße ═ ë ı Ø", CodePage::Oem850), ElementsAre());
}

TEST(CodePages, StoreEveryByteTheyHoldUnchanged) {
    for (const int number : {850, 852, 857, 1250, 1252, 1254}) {
        const auto page = static_cast<CodePage>(number);
        const std::string text = decode(allBytes(), page);
        EXPECT_EQ(storable(text, page), text) << number;
        EXPECT_EQ(encodeStorable(text, page), allBytes()) << number;
    }
}

TEST(Scramble, IsItsOwnInverseAndMakesNoSeparators) {
    const std::string scrambled = VLMCR(allBytes());
    EXPECT_EQ(DECOD(scrambled), allBytes());
    for (int byte = 0; byte < 254; ++byte) {
        const bool separates = byte <= ' ' || byte == ',' || byte == '"' || byte == 0x7F;
        EXPECT_EQ(static_cast<unsigned char>(scrambled[byte]) == byte, separates) << byte;
    }
    EXPECT_EQ(VLMCR("Anna"), "o@@3") << "stored names would become unreadable";
}

}  // namespace
}  // namespace base
