#include "runtime/texts.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

TEST(DigitChar, IsOneCharacterForAnyCountAndADashWithoutHelp) {
    const std::pair<int, char> cases[] = {{0, '0'}, {7, '7'}, {9, '9'}, {10, '9'}, {12, '9'}, {-1, '9'}};
    for (const auto& [count, digit] : cases) EXPECT_EQ(digitChar(count, true), digit) << count;
    for (const int count : {0, 3, 12}) EXPECT_EQ(digitChar(count, false), '-') << count;
}

}  // namespace
}  // namespace runtime
