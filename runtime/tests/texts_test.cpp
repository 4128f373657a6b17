#include "runtime/run/texts.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

TEST(DigitChar, IsOneCharacterForAnyCountAndADashWithoutHelp) {
    const std::pair<int, char> cases[] = {{0, '0'}, {7, '7'}, {9, '9'}, {10, '9'}, {12, '9'}, {-1, '9'}};
    for (const auto& [count, digit] : cases) EXPECT_EQ(digitChar(count, true), digit) << count;
    for (const int count : {0, 3, 12}) EXPECT_EQ(digitChar(count, false), '-') << count;
}

TEST(UpperCaseOem, CapitalisesMisreadDosLettersOnlyWhenAsked) {
    // "„" is a small a with dots as its DOS byte reads in the Windows page of central Europe; "Ž" is its capital.
    const std::pair<const char*, const char*> cases[] = {
        {"\u201E\u201D\u0081", "\u017D\u2122\u0161"},  // ä ö ü
        {"\u2021a\u00A4", "\u20ACA\u0104"},            // ç and ñ, the last pairs
        {"weiß", "WEISS"},
        {"", ""},
    };
    for (const auto& [text, capitals] : cases) {
        EXPECT_EQ(upperCaseOem(text, {}, MisreadLetters::Capitalised), capitals) << text;
    }
    EXPECT_EQ(upperCaseOem("\u201Ea"), "\u201EA");
}

}  // namespace
}  // namespace runtime
