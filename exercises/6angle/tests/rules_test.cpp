#include "exercises/6angle/rules.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "runtime/run/ending.h"

namespace angle {
namespace {

using testing::ElementsAre;

Parameters withOptions(int word) {
    Parameters parameters{.options = base::Flags<Option>(word)};
    deriveFromOptions(parameters);
    return parameters;
}

TEST(Parameters, TheOptionWordSetsRangeAndDirections) {
    const Parameters narrow = withOptions(0b111'111'101011);  // radians, directions 0, 90 and 180
    EXPECT_TRUE(narrow.radians);
    EXPECT_EQ(narrow.minAngle, 14);
    EXPECT_EQ(narrow.maxAngle, 89);
    EXPECT_THAT(narrow.firstDirections, ElementsAre(0, 90, 180));
    const Parameters wide = withOptions(0);
    EXPECT_EQ(wide.minAngle, 1);
    EXPECT_EQ(wide.maxAngle, 360);
    EXPECT_TRUE(wide.firstDirections.empty());
}

TEST(AngleDrawing, SizesAboveTheMinimumAndFirstRaysInTheAllowedDirections) {
    base::Random random(11);
    const Parameters slanting = withOptions(0b10100 | 1 << 6);  // 45 and 135 degrees, at least 2
    std::set<int> directions;
    int smallest = 360;
    int largest = 0;
    for (int task = 0; task < 2000; ++task) {
        const Angle angle = drawAngle(slanting, random);
        directions.insert(angle.firstDirection);
        smallest = std::min(smallest, angle.size);
        largest = std::max(largest, angle.size);
        EXPECT_EQ(angle.secondDirection(), (angle.firstDirection + angle.size) % 360);
    }
    EXPECT_THAT(directions, ElementsAre(45, 135));
    EXPECT_EQ(smallest, 3) << "the minimum itself is never asked";
    EXPECT_EQ(largest, 360);
}

TEST(Answers, DegreesMustBeExactAndRadiansRoundToThem) {
    EXPECT_EQ(typedValue("045"), 45);
    EXPECT_FLOAT_EQ(typedValue("0,785"), 0.785);
    EXPECT_EQ(typedValue(""), 0);

    const Parameters degrees = withOptions(0);
    const Judged wrong = judge(degrees, 48, 45);
    EXPECT_EQ(wrong.error, 3);
    EXPECT_FALSE(wrong.right);
    EXPECT_EQ(wrong.rightValue, "45");
    EXPECT_EQ(wrong.deviation, "3");
    EXPECT_TRUE(judge(degrees, 45, 45).right);

    const Parameters radians = withOptions(1);
    EXPECT_TRUE(judge(radians, 0.785, 45).right);
    EXPECT_TRUE(judge(radians, 0.78, 45).right) << "44.69 rounds to 45";
    const Judged off = judge(radians, 0.77, 45);
    EXPECT_EQ(off.error, -1);
    EXPECT_EQ(off.rightValue, ".7854");
    EXPECT_EQ(off.deviation, ".0154");
    EXPECT_TRUE(refused(radians, 10));
    EXPECT_FALSE(refused(radians, 9.99));
    EXPECT_FALSE(refused(degrees, 300));
}

formats::GeneralResultRecord stored(const runtime::Tally& tally, bool help) {
    formats::GeneralResultRecord general;
    runtime::Legend legend(general);
    storeResult(legend, tally, help);
    return general;
}

TEST(AngleResult, ErrorsAndTimesByHalves) {
    runtime::Tally five(5);
    const int errors[] = {2, -4, 0, 6, -1};
    for (int task = 1; task <= 5; ++task) {
        five.add({.seconds = static_cast<double>(task),
                  .points = static_cast<double>(std::abs(errors[task - 1])),
                  .helps = task == 2 ? 3 : 0});
    }
    const formats::GeneralResultRecord general = stored(five, true);
    EXPECT_DOUBLE_EQ(general.score, 13 / 5.0);
    EXPECT_DOUBLE_EQ(general.firstHalfScore, 6 / 2.0);
    EXPECT_DOUBLE_EQ(general.secondHalfScore, 7 / 3.0);
    EXPECT_DOUBLE_EQ(general.meanTime, 15 / 5.0);
    EXPECT_DOUBLE_EQ(general.firstHalfTime, 3 / 2.0);
    EXPECT_DOUBLE_EQ(general.secondHalfTime, 12 / 3.0);
    EXPECT_EQ(general.helpCount, 3);
    EXPECT_EQ(general.rightCount, formats::notMeasured) << "the record has no counts of answers";

    runtime::Tally one(1);
    one.add({.seconds = 4, .points = 5});
    const formats::GeneralResultRecord alone = stored(one, false);
    EXPECT_DOUBLE_EQ(alone.score, 5);
    EXPECT_EQ(alone.firstHalfScore, formats::notMeasured);
    EXPECT_DOUBLE_EQ(alone.secondHalfScore, 5);
    EXPECT_EQ(alone.firstHalfTime, formats::notMeasuredReal);
    EXPECT_DOUBLE_EQ(alone.secondHalfTime, 4);
    EXPECT_EQ(alone.helpCount, formats::notMeasured);

    EXPECT_EQ(stored(runtime::Tally(0), false), formats::GeneralResultRecord{});
}

}  // namespace
}  // namespace angle
