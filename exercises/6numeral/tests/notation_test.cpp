#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>

#include "base/random.h"
#include "exercises/6numeral/draw.h"
#include "exercises/6numeral/explorer_form.h"
#include "exercises/6numeral/notation.h"

namespace numeral {
namespace {

TEST(Notation, RomanNumeralsAreWrittenWithTheLargeLetters) {
    for (const auto& [number, roman] : std::map<long, std::string>{{0, " "},
                                                                   {1000000, " "},
                                                                   {3, "III"},
                                                                   {4, "IV"},
                                                                   {1999, "MCMXCIX"},
                                                                   {4000, "MMMM"},
                                                                   {4999, "MMMMCMXCIX"},
                                                                   {5000, "n"},
                                                                   {5001, "nI"},
                                                                   {14000, "mMMMM"},
                                                                   {100000, "u"},
                                                                   {999999, "uuuuuuuuummmmmmmmmnMMMMCMXCIX"}}) {
        EXPECT_EQ(toRoman(number), roman) << number;
    }
}

TEST(Notation, RomanNumeralsAreReadLenientlyAndTheirFaultsCounted) {
    struct Case {
        std::string_view text;
        long value;
        int badChars;
        int repeatErrors;
    };
    for (const Case& c : {Case{"mcmxcix", 1999, 0, 0},
                          {"IIII", 4, 0, 1},
                          {"CCCCC", 500, 0, 2},
                          {"VV", 10, 0, 1},
                          {"MMMM", 4000, 0, 0},
                          {"XAY", 10, 2, 0},
                          {"", 0, 0, 0},
                          {"IC", 99, 0, 0},
                          {"nu", 0, 2, 0},
                          {"mm", 2000, 0, 0}}) {
        const RomanReading reading = fromRoman(c.text);
        EXPECT_EQ(reading.value, c.value) << c.text;
        EXPECT_EQ(reading.badChars, c.badChars) << c.text;
        EXPECT_EQ(reading.repeatErrors, c.repeatErrors) << c.text;
    }
    const RomanErrorWords words{"bad", "repeat", "repeats", "wrong."};
    EXPECT_EQ(romanErrorText(fromRoman("XAY"), words), " 2 bad wrong.");
    EXPECT_EQ(romanErrorText(fromRoman("AIIII"), words), " 1 bad, 1 repeat wrong.");
    EXPECT_EQ(romanErrorText(fromRoman("CCCCC"), words), " 2 repeats wrong.");
    EXPECT_EQ(romanErrorText(fromRoman("XIV"), words), "");
}

TEST(Notation, DigitNotationsAndTypedPrefixes) {
    EXPECT_EQ(toBinary(0), "0");
    EXPECT_EQ(toBinary(5), "101");
    EXPECT_EQ(toBinary(65535), std::string(16, '1'));
    EXPECT_EQ(toBinary(65536), "0");
    EXPECT_EQ(toOctal(511), "777");
    EXPECT_EQ(toHex(255), "FF");
    EXPECT_EQ(toHex(0), "0");
    for (const auto& [text, value] : std::map<std::string, double>{{"  42", 42},
                                                                   {"b101", 5},
                                                                   {"O777", 511},
                                                                   {"o17", 15},
                                                                   {"H1F", 31},
                                                                   {"hff", 255},
                                                                   {"HZZ", -1},
                                                                   {"0", 0},
                                                                   {"XIV", 14}}) {
        EXPECT_EQ(parseNumber(text), value) << text;
    }
}

TEST(Notation, TheHighestLanguageBitWinsAndPairsNameTheOtherLanguages) {
    const std::map<int, char> letters{{0, 'd'},       {0b1, 'e'},    {0b10, 'f'},   {0b100, 'n'},  {0b1000, 'i'},
                                      {0b10000, 's'}, {0b11, 'u'},   {0b101, 't'},  {0b1001, 'k'}, {0b10001, 'o'},
                                      {0b110, 'p'},   {0b1010, 'l'}, {0b10010, 's'}};
    for (const auto& [bits, letter] : letters) {
        EXPECT_EQ(wordLanguage(bits << 1, 1), letter) << bits;
        EXPECT_EQ(wordLanguage(bits << 7, 7), letter) << bits;
    }
}

TEST(Draw, NumbersDoNotRepeatUntilTheRangeIsUsedUp) {
    base::Random random(7);
    NumberDraw draw({}, random);
    std::set<long> first;
    for (int i = 0; i < 3; ++i) first.insert(draw.random(1, 3));
    EXPECT_EQ(first, (std::set<long>{1, 2, 3}));
    for (int i = 0; i < 50; ++i) {
        const long before = draw.drawn().back();
        EXPECT_NE(draw.random(1, 3), before) << "a repeat at least differs from the task before";
    }
    EXPECT_EQ(draw.drawn().size(), 53u) << "the list grows past 40 without losing the run";
}

TEST(Draw, ARangeOfOneNumberRepeatsIt) {
    base::Random random(1);
    NumberDraw draw({}, random);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(draw.random(9, 9), 9);
}

TEST(Draw, AShortListGivesZeroBehindItsEnd) {
    base::Random random(1);
    const NumberDraw draw({12, 14}, random);
    EXPECT_EQ(draw.listed(2), 14);
    EXPECT_EQ(draw.listed(3), 0);
}

TEST(Explorer, StepsStayWithinThePositionsAndTheShowcase) {
    struct Case {
        long from;
        int step;
        std::optional<long> to;
    };
    for (const Case& c : {Case{0, -1, {}},
                          {0, -100, {}},
                          {99, -100, {}},
                          {5, 1, 6},
                          {999950, 100, 1000000},
                          {1000000, 100, 1000001},
                          {1000000, 1, 1000001},
                          {1000003, 1, {}},
                          {1000003, 100, {}},
                          {1000002, -100, 1000001},
                          {1000001, -100, 1000000},
                          {2000000, 1, {}},
                          {2000000, -1, 1999999}}) {
        EXPECT_EQ(stepped(c.from, c.step), c.to) << c.from << " " << c.step;
    }
    EXPECT_EQ(shownAt(1000001), 2000000);
    EXPECT_EQ(shownAt(1000002), 1000000000);
    EXPECT_EQ(shownAt(1000003), 2000000000);
}

TEST(Explorer, TheFinderCorrectsWhatLiesOutsideItsRange) {
    EXPECT_EQ(judgeFinderInput("1000000").position, 1000000);
    EXPECT_EQ(judgeFinderInput("1000001").correction, "1000000");
    EXPECT_EQ(judgeFinderInput("2000000000").position, 2000000000);
    EXPECT_EQ(judgeFinderInput("hFFFFFFFF").correction, "0");
    EXPECT_EQ(judgeFinderInput("o17").position, 15);
    EXPECT_EQ(judgeFinderInput("").position, 0);
}

}  // namespace
}  // namespace numeral
