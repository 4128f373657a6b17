#include <gmock/gmock.h>

#include <map>

#include "exercises/6addup/field.h"
#include "exercises/6addup/score.h"

namespace addup {
namespace {

using testing::ElementsAre;

Parameters range(int rows, int smallest, int largest) {
    Parameters parameters;
    parameters.rowCount = rows;
    parameters.rangeMin = smallest;
    parameters.rangeMax = largest;
    return parameters;
}

TEST(Starts, DrawsAboveTheLastFullTaskBecomeIt) {
    // 1 to 10 with 4 rows: 7 is drawn for 7, 8, 9 and 10, so four times as often as any other start.
    const Parameters parameters = range(4, 1, 10);
    base::Random random(3);
    std::map<int, int> seen;
    for (int draw = 0; draw < 10000; ++draw) ++seen[drawStart(parameters, random)];
    ASSERT_EQ(seen.begin()->first, 1);
    ASSERT_EQ(seen.rbegin()->first, 7);
    EXPECT_NEAR(seen[7], 4000, 300);
    EXPECT_NEAR(seen[3], 1000, 150);
    // A range narrower than the rows still starts at 1 at least.
    base::Random other(1);
    EXPECT_EQ(drawStart(range(4, 1, 2), other), 1);
}

TEST(Starts, TheShuffledColumnHoldsEachNumberOnce) {
    base::Random random(8);
    for (int task = 0; task < 50; ++task) {
        std::vector<int> shown = shuffledNumbers(5, 4, random);
        std::sort(shown.begin(), shown.end());
        EXPECT_THAT(shown, ElementsAre(5, 6, 7, 8));
    }
}

TEST(Demonstration, PagesFourOnAndOneBackWithinTheRange) {
    struct Case {
        int rows, smallest, largest, from;
        int forward, back;
    };
    for (const Case c : {Case{4, 1, 10, 1, 5, 1}, Case{4, 1, 10, 5, 7, 4}, Case{4, 1, 10, 7, 7, 6},
                         // Fewer rows reach the top numbers.
                         Case{2, 1, 9, 5, 8, 4}, Case{1, 1, 9, 8, 9, 7},
                         // A range below the rows never pages below its smallest number.
                         Case{4, 2, 3, 2, 2, 2}, Case{3, 1, 2, 1, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows " << c.smallest << "-" << c.largest << " from " << c.from);
        const Parameters parameters = range(c.rows, c.smallest, c.largest);
        EXPECT_EQ(demoForward(c.from, parameters), c.forward);
        EXPECT_EQ(demoBack(c.from, parameters), c.back);
    }
}

TEST(Objects, EachEnabledKindIsAsLikely) {
    base::Random random(11);
    std::map<int, int> seen;
    for (int draw = 0; draw < 4000; ++draw) ++seen[pickObjectPicture(1 << 0 | 1 << 8, random)];
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[12], 2000, 200);
    EXPECT_NEAR(seen[20], 2000, 200);
    EXPECT_EQ(pickObjectPicture(1 << 3, random), 15);
    EXPECT_EQ(pickObjectPicture(0, random), -1);
}

TEST(Objects, TenTakeTheBlockSlotsAndEveryPatternFitsItsCell) {
    for (int quantity = 1; quantity <= 10; ++quantity) {
        const std::vector<DesignPoint> at = patternPositions(quantity);
        ASSERT_EQ(std::ssize(at), quantity);
        for (const DesignPoint point : at) {
            EXPECT_GE(point.x - 14, 0);
            EXPECT_LE(point.x + 14, cellWidth);
            EXPECT_GE(point.y - 14, 0);
            EXPECT_LE(point.y + 14, rowHeight);
        }
    }
    EXPECT_EQ(patternPositions(10).back(), (DesignPoint{136, 70}));
    EXPECT_EQ(fillOrder()[1], (DesignPoint{16, 70}));
}

TEST(Score, DemonstrationMinutesCountToTheFractionAndTwiceInTheFirstHalf) {
    const runtime::Totals run{.seconds = 60, .points = 350, .tasks = 4};
    const runtime::Totals firstHalf{.seconds = 40, .points = 150, .tasks = 2};
    // 90 seconds of demonstration are 1.5 minutes.
    EXPECT_DOUBLE_EQ(demoMinutes(90), 1.5);
    EXPECT_DOUBLE_EQ(demoMinutes(formats::notMeasuredReal), 0);
    EXPECT_DOUBLE_EQ(runScore(run, 30, 1.5), 100 + 70 - 2 - 1.5);
    EXPECT_DOUBLE_EQ(firstHalfScore(firstHalf, 30, 1.5), 100 + 30 - 40.0 / 30 - 1.5 - 50 - 0.75);
    EXPECT_FLOAT_EQ(taskTotals(1, 3, 0).points, 100.0f / 3);
}

TEST(Score, TheFeedbackFileHasTheDemonstrationOnlyIfItRan) {
    EXPECT_THAT(feedbackLines("Right: / %", "Demo: / s", 100.0 / 3, 0), ElementsAre("Right: 33.33 %"));
    EXPECT_THAT(feedbackLines("Right: / %", "Demo: / s", 50, 61.256), ElementsAre("Right: 50 %", "Demo: 61.26 s."));
}

}  // namespace
}  // namespace addup
