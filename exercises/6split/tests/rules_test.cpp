#include "exercises/6split/rules.h"

#include <gmock/gmock.h>

#include "runtime/run/ending.h"

namespace split {
namespace {

using platform::Point;
using testing::ElementsAre;

const runtime::Scale designScreen({640, 480}, {640, 480});
const runtime::Scale doubleScreen({1280, 960}, {1280, 960});

TEST(Choices, BitsAllowNumbersAndNoneAllowsAll) {
    const Choices some = Choices::fromBits(0b100100100, 1, 9);  // bits 2, 5 and 8: 2, 5 and 8 marks
    EXPECT_EQ(some.mask, 0b10010010);
    EXPECT_EQ(some.count, 3);
    EXPECT_EQ(some.last, 7);
    const Choices all = Choices::fromBits(0b100100100, 10, 4);
    EXPECT_EQ(all.mask, 15);
    EXPECT_EQ(all.count, 4);
    EXPECT_EQ(all.last, 3);
}

TEST(ScreenLine, IsAWholeNumberOfPartsFromTheEndWhereThePointerStarts) {
    struct Case {
        DesignLine design;
        const runtime::Scale& scale;
        Point start, end;
        int length, part;
    };
    const Case cases[] = {
        // 301 pixels hold three parts of 100.
        {{2, LineType::Level, 100, 200, 301}, designScreen, {100, 200}, {400, 200}, 300, 100},
        // 151 pixels give two parts of 76, the half of 75.5 rounding to the even 76.
        {{1, LineType::Upright, 300, 350, 151}, designScreen, {300, 350}, {300, 198}, 152, 76},
        // Twice as large: 302 pixels, rounded to parts of 101 (302 / 3 = 100.67).
        {{2, LineType::RisingRight, 100, 340, 151}, doubleScreen, {200, 680}, {503, 377}, 303, 101},
        // Drawn up to the left from (500, 350), and then taken from its upper left end.
        {{1, LineType::RisingLeft, 500, 350, 150}, designScreen, {350, 200}, {500, 350}, 150, 75},
    };
    for (const Case& one : cases) {
        const ScreenLine line = placeLine(one.design, one.scale);
        EXPECT_EQ(line.start, one.start);
        EXPECT_EQ(line.end, one.end);
        EXPECT_EQ(line.length, one.length);
        EXPECT_EQ(line.part, one.part);
    }
}

TEST(ScreenLine, ThePointerMovesAlongTheLineOrNotAtAll) {
    const ScreenLine level = placeLine({2, LineType::Level, 100, 200, 301}, designScreen);
    EXPECT_EQ(level.moved({100, 200}, 50, 30), (Point{150, 200}));
    EXPECT_EQ(level.moved({380, 200}, 20, 0), (Point{400, 200}));
    EXPECT_EQ(level.moved({380, 200}, 21, 0), std::nullopt) << "not even up to the end";
    EXPECT_EQ(level.moved({100, 200}, -1, 0), std::nullopt);

    const ScreenLine upright = placeLine({1, LineType::Upright, 300, 350, 151}, designScreen);
    EXPECT_EQ(upright.moved({300, 350}, 40, -20), (Point{300, 330}));
    EXPECT_EQ(upright.moved({300, 350}, 0, 1), std::nullopt);

    const ScreenLine rising = placeLine({1, LineType::RisingRight, 100, 340, 151}, designScreen);
    EXPECT_EQ(rising.moved({100, 340}, 3, -2), (Point{105, 335})) << "right and up both count";
    const ScreenLine falling = placeLine({1, LineType::RisingLeft, 500, 350, 150}, designScreen);
    EXPECT_EQ(falling.moved({350, 200}, 3, 2), (Point{355, 205}));
    EXPECT_EQ(falling.moved({350, 200}, 3, -4), std::nullopt);
}

TEST(ScreenLine, MarksAreJudgedInOrderAlongTheLine) {
    const ScreenLine level = placeLine({2, LineType::Level, 100, 200, 301}, designScreen);
    EXPECT_THAT(level.rightMarks(), ElementsAre(Point{200, 200}, Point{300, 200}));
    EXPECT_EQ(level.deviation({{310, 200}, {195, 200}}), 5 + 10);
    EXPECT_EQ(level.halfLineMarks(), 300);

    const ScreenLine upright = placeLine({2, LineType::Upright, 300, 350, 151}, designScreen);
    // 151 pixels: parts of round(151 / 3) = 50, so the points are at y 300 and 250.
    EXPECT_THAT(upright.rightMarks(), ElementsAre(Point{300, 300}, Point{300, 250}));
    EXPECT_EQ(upright.deviation({{300, 240}, {300, 302}}), 2 + 10);

    const ScreenLine falling = placeLine({1, LineType::RisingLeft, 500, 350, 150}, designScreen);
    EXPECT_THAT(falling.rightMarks(), ElementsAre(Point{425, 275}));
    EXPECT_EQ(falling.deviation({{420, 270}}), 5);
}

TEST(LineMaker, DrawsAllowedLinesFittedToTheirPartsAndRepeatsAFailedOne) {
    Parameters parameters{.maxLineLength = 250,
                          .marks = Choices::fromBits(0b10100, 1, 9),
                          .lineTypes = Choices::fromBits(1 << 11 | 1 << 13, 10, 4)};
    base::Random random(7);
    LineMaker maker(parameters, random);
    for (int task = 0; task < 40; ++task) {
        const DesignLine line = maker.next(true);
        EXPECT_TRUE(line.markCount == 2 || line.markCount == 4);
        EXPECT_TRUE(line.type == LineType::Upright || line.type == LineType::RisingLeft);
        const int parts = line.markCount + 1;
        EXPECT_EQ((line.length - line.markCount + 1) % parts, 0);
        EXPECT_LE(line.length - line.markCount + 1, 250 + parts / 2) << "within half a part of the longest line";
        if (line.type == LineType::RisingLeft) {
            EXPECT_GE(line.startX, 639 - 224) << "starts at the right";
        }
        const DesignLine again = maker.next(false);
        EXPECT_EQ(again.startX, line.startX);
        EXPECT_EQ(again.length, line.length);
    }
}

formats::GeneralResultRecord stored(const runtime::Tally& tally, double lengthSum) {
    formats::GeneralResultRecord general;
    runtime::Legend legend(general);
    store(legend, tally, lengthSum);
    return general;
}

/// Judges a line and adds it to the tally as the form's answer() does.
Judged add(runtime::Tally& tally, const ScreenLine& line, const std::vector<platform::Point>& marks, double seconds,
           const runtime::Scale& scale) {
    const Judged judged = judge(line, marks, 10, scale);
    tally.add({.right = judged.passed,
               .wrong = !judged.passed,
               .seconds = seconds,
               .points = judged.percent,
               .counts = judged.counts});
    return judged;
}

TEST(RunSums, HalvesAndMarksOfARun) {
    const ScreenLine twoMarks = placeLine({2, LineType::Level, 100, 200, 301}, doubleScreen);  // parts of 201
    const ScreenLine oneMark = placeLine({1, LineType::Level, 100, 200, 301}, doubleScreen);   // parts of 301
    runtime::Tally sums(3);
    // Of 3 tasks, the first two are the first half: 1.5 rounds to the even 2.
    const Judged first = add(sums, oneMark, {{200 + 301 + 6, 400}}, 2, doubleScreen);
    EXPECT_EQ(first.deviation, 6);
    EXPECT_DOUBLE_EQ(first.percent, 100.0 * 6 / 301);
    EXPECT_TRUE(first.passed);
    add(sums, twoMarks, {{200 + 201 - 10, 400}, {200 + 402 + 20, 400}}, 4, doubleScreen);
    const Judged third = add(sums, oneMark, {{200 + 301 - 40, 400}}, 3, doubleScreen);
    EXPECT_FALSE(third.passed) << 40 * 100.0 / 301 << " per cent";
    EXPECT_EQ(sums.all().right, 2);

    const formats::GeneralResultRecord general = stored(sums, 900);
    const double percents[] = {100.0 * 6 / 301, 100.0 * 30 / 603, 100.0 * 40 / 301};
    EXPECT_DOUBLE_EQ(general.firstHalfScore, (percents[0] + percents[1]) / 2);
    EXPECT_DOUBLE_EQ(general.secondHalfScore, percents[2]);
    EXPECT_DOUBLE_EQ(general.score, (general.firstHalfScore + general.secondHalfScore) / 2);
    // The deviations are scaled once more by the screen, here twice the design grid.
    EXPECT_EQ(general.count1, 24);   // (6 + 30) x 2 / 3 marks
    EXPECT_EQ(general.count2, 80);   // 40 x 2 / 1 mark
    EXPECT_EQ(general.count3, 300);  // 900 / 3 tasks
    EXPECT_DOUBLE_EQ(general.firstHalfTime, 3);
    EXPECT_DOUBLE_EQ(general.secondHalfTime, 3);
    EXPECT_DOUBLE_EQ(general.real3, 2);
    EXPECT_DOUBLE_EQ(general.real4, 3);
    EXPECT_DOUBLE_EQ(general.meanTime, 3);
    EXPECT_DOUBLE_EQ(general.timePerRight, 9.0 / 4);
}

TEST(RunSums, ARunOfOneTaskIsAllSecondHalfAndOneOfNoneMeasuresNothing) {
    const ScreenLine line = placeLine({1, LineType::Level, 100, 200, 301}, designScreen);
    runtime::Tally one(1);
    add(one, line, {{250 + 15, 200}}, 2.5, designScreen);
    const formats::GeneralResultRecord general = stored(one, 301);
    EXPECT_EQ(general.firstHalfScore, formats::notMeasured);
    EXPECT_DOUBLE_EQ(general.secondHalfScore, 10);
    EXPECT_DOUBLE_EQ(general.score, 10);
    EXPECT_EQ(general.firstHalfTime, formats::notMeasuredReal);
    EXPECT_DOUBLE_EQ(general.secondHalfTime, 2.5);
    EXPECT_DOUBLE_EQ(general.meanTime, 2.5);
    EXPECT_EQ(general.count1, formats::notMeasuredCount);
    EXPECT_EQ(general.count2, 15);

    EXPECT_EQ(stored(runtime::Tally(0), 0), formats::GeneralResultRecord{});
}

}  // namespace
}  // namespace split
