#include "runtime/result_plan.h"

#include <gmock/gmock.h>

#include "runtime/tally.h"

namespace runtime {
namespace {

// A stored score keeps all its digits, so the order of the sum is part of the rule. These totals are a case where the
// two orders part in the last digit.
TEST(PointsRule, EachOrderOfSummingKeepsItsLastDigit) {
    const Totals totals{.right = 9, .seconds = 326.0 / 7};
    const double timeCost = totals.seconds / 7;
    PointsRule rule{.perRight = 20, .perHelp = 5};
    EXPECT_EQ(rule.score(totals, 7, 100), 100 + (180 - timeCost));
    EXPECT_EQ(rule.halfScore(totals, 7, 100), 50 + (180 - timeCost));

    rule.summing = PointsRule::Summing::TermByTerm;
    EXPECT_EQ(rule.score(totals, 7, 100), 100.0 + 180 - timeCost);
    EXPECT_EQ(rule.halfScore(totals, 7, 100), 100.0 + 180 - timeCost - 50);
    EXPECT_NE(100.0 + 180 - timeCost, 100 + (180 - timeCost));
}

}  // namespace
}  // namespace runtime
