#include <gtest/gtest.h>

#include "formats/value_history.h"

namespace formats {
namespace {

TEST(ValueHistory, AnExercisesValuesGoToTheFileOfItsNumberALineARun) {
    EXPECT_EQ(valueHistoryName(1234), "12");
    EXPECT_EQ(valueHistoryName(1299), "12");
    EXPECT_EQ(valueHistoryName(1200), "12");
    EXPECT_EQ(valueHistoryName(99), "0");
    EXPECT_EQ(valueHistoryLine(12.5, "03.05.2007", "09:04:02", 1234), "  12.5000,03.05.2007,09:04:02,1234\r\n");
    EXPECT_EQ(valueHistoryLine(-3.14159, "31.12.2026", "23:59:59", -601), "  -3.1416,31.12.2026,23:59:59,-601\r\n");
}

}  // namespace
}  // namespace formats
