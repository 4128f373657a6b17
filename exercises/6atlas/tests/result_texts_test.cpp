#include "exercises/6atlas/result_texts.h"

#include <gtest/gtest.h>

namespace atlas {
namespace {

TEST(ResultTexts, HelpMarks) {
    EXPECT_EQ(helpMark(false, 3), '-');
    EXPECT_EQ(helpMark(true, 0), '0');
    EXPECT_EQ(helpMark(true, 4), '4');
    EXPECT_EQ(helpMark(true, 12), '9');
}

TEST(ResultTexts, FeedbackAndSummaries) {
    EXPECT_EQ(distanceFeedback("You were /km away.", 12.5), "You were 12km away.");
    EXPECT_EQ(distanceFeedback("Off by /  km.", 313.7), "Off by 314  km.");
    const SummaryTexts texts{.praise = "Well done", .distanceLead = "Mean distance:", .scoreLabel = "Points:"};
    // The number text brings its own leading blank, behind the blank that follows the praise.
    EXPECT_EQ(meanLine(ScoreMode::Hit, texts, 200.0 / 3), "Well done  66.67%");
    EXPECT_EQ(meanLine(ScoreMode::Distance, texts, 57.125), "Mean distance: 57.13 km.");
    EXPECT_EQ(summaryLine(ScoreMode::Hit, texts, 70, true, 240), "Well done  70%    Points:  240");
    EXPECT_EQ(summaryLine(ScoreMode::Hit, texts, 70, false, 240), "Well done  70%");
    EXPECT_EQ(practiceLine("Practice took / seconds", 75.256), "Practice took 75.26 seconds.");
}

}  // namespace
}  // namespace atlas
