#include "exercises/6dots/rules.h"

#include <gmock/gmock.h>

#include "base/number.h"
#include "runtime/run/ending.h"

namespace dots {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Layout, TheWidestSpacingThatFits) {
    EXPECT_EQ(layoutSpacing(20, 15), 97);
    EXPECT_EQ(layoutSpacing(6, 10), 212);
    EXPECT_EQ(layoutSpacing(500, 20), std::nullopt);
}

Parameters withPoints(int count, base::Flags<Option> options = {}) {
    Parameters parameters{.options = options, .radius = 14, .spreadFactor = 0.5};
    for (int label = 1; label <= count; ++label) parameters.labels.push_back(std::to_string(label));
    parameters.spacing = layoutSpacing(count, 14).value();
    return parameters;
}

TEST(Layout, PointsLieInTheFreePartOfThePlayAreaAndEachNextIsNearAtHand) {
    base::Random random(3);
    for (const int count : {6, 7, 20}) {
        const Parameters parameters = withPoints(count, {Option::Nearest});
        for (int task = 0; task < 20; ++task) {
            const std::vector<platform::Point> points = placePoints(parameters, random);
            ASSERT_EQ(static_cast<int>(points.size()), count);
            const auto distance = [&](int a, int b) {
                const platform::Point d = points[a] - points[b];
                return d.x * d.x + d.y * d.y;
            };
            for (int point = 0; point < count; ++point) {
                EXPECT_GE(points[point].y, topMargin + 14);
                EXPECT_LE(points[point].y, 479 - 14);
                EXPECT_GE(points[point].x, 14);
                EXPECT_LT(points[point].x, 639 - 14);
                for (int other = 0; other < point; ++other) EXPECT_GT(distance(point, other), 4 * 14 * 14);
            }
            // Only the nearest is allowed: from the second point on, each one is the nearest of those left.
            for (int next = 2; next < count; ++next) {
                for (int later = next; later < count; ++later)
                    EXPECT_LE(distance(next - 1, next), distance(next - 1, later));
            }
        }
    }
}

TEST(Task, AFaultlessTaskAndOneEndedAtOnce) {
    Task right(6, {});
    for (int point = 0; point < 6; ++point) right.click(point);
    const Task::Verdict done = right.verdict();
    EXPECT_EQ(done.clicks, 6);
    EXPECT_EQ(done.percent, 100);
    EXPECT_TRUE(done.faultless());

    const Task::Verdict none = Task(6, {}).verdict();
    EXPECT_FALSE(none.started);
    EXPECT_EQ(none.missing, 6) << "five links and the start";
    EXPECT_THAT(none.missingLinks, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(none.percent, 0);
}

TEST(Task, EachPairIsLinkedOnceInEachDirection) {
    Task task(6, {});
    EXPECT_EQ(task.click(0).ring, 0);
    const Task::Click first = task.click(1);
    ASSERT_TRUE(first.link);
    EXPECT_FALSE(first.link->back);
    const Task::Click again = task.click(1);
    EXPECT_FALSE(again.link) << "a click on the point last clicked only rings it";
    EXPECT_EQ(again.ring, 1);
    const Task::Click back = task.click(0);
    ASSERT_TRUE(back.link);
    EXPECT_TRUE(back.link->back);
    EXPECT_FALSE(task.click(1).link) << "a third link between the pair";
    task.click(3);  // not a neighbour
    const Task::Verdict verdict = task.verdict();
    EXPECT_EQ(verdict.clicks, 4);
    EXPECT_EQ(verdict.wrong, 2) << "the way back between neighbours, and the jump";
    EXPECT_THAT(verdict.missingLinks, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(verdict.percent, base::toInt(100 * 2 / 6.0f));
}

TEST(Task, WhereDirectionCountsABackwardLinkIsWrongByItsArrowhead) {
    Task task(6, {Option::Direction});
    task.click(2);  // a wrong start, taken as the start
    task.click(1);  // backwards
    task.click(2);  // forwards, beside it
    const Task::Verdict verdict = task.verdict();
    EXPECT_EQ(verdict.startErrors, 1);
    EXPECT_EQ(verdict.startPoint, 2);
    ASSERT_EQ(verdict.wrongLinks.size(), 1u);
    EXPECT_TRUE(verdict.wrongLinks[0].onlyArrowhead);
    EXPECT_EQ(verdict.right(), 3 - 1 - 1);
    EXPECT_THAT(verdict.missingLinks, ElementsAre(0, 2, 3, 4));
}

TEST(Task, AStartAtOneRefusesOtherPointsAndALongPathEndsTheTask) {
    Task task(6, {Option::StartAtOne});
    EXPECT_TRUE(task.click(3).refusedStart);
    EXPECT_FALSE(task.verdict().started);
    EXPECT_FALSE(task.click(0).refusedStart);
    int links = 0;
    bool full = false;
    // Up and down between all points: at 2 x 6 - 1 links the path is full.
    for (int round = 0; !full && round < 10; ++round) {
        for (int point = round % 2 == 0 ? 1 : 4; !full && point >= 0 && point < 6; point += round % 2 == 0 ? 1 : -1) {
            const Task::Click click = task.click(point);
            links += click.link.has_value();
            full = click.full;
        }
    }
    EXPECT_TRUE(full);
    EXPECT_EQ(links, 11);
    const Task::Verdict verdict = task.verdict();
    EXPECT_EQ(verdict.startErrors, 1);
    EXPECT_EQ(verdict.clicks, 2 + 11);
    EXPECT_EQ(verdict.startPoint, 0);
    EXPECT_THAT(verdict.missingLinks, IsEmpty());
}

/// Adds a task to the tally as the form's answer() does.
void add(runtime::Tally& tally, const Task::Verdict& verdict, double seconds) {
    const runtime::Answer task = judged(verdict);
    tally.add({.right = task.rightCount.value(),
               .wrong = task.wrongCount.value(),
               .seconds = seconds,
               .counts = task.counts});
}

/// What the end of the run stores: the tally's values with a point as an answer, then the legend's.
formats::GeneralResultRecord stored(const runtime::Tally& tally, const Parameters& parameters) {
    formats::GeneralResultRecord general;
    tally.store(general, parameters.pointCount());
    runtime::Legend legend(general);
    storeScore(legend, tally, parameters);
    return general;
}

TEST(RunTotals, PenalisedSecondsPerPointByHalves) {
    Parameters parameters = withPoints(6, {Option::HeavyStartError});
    parameters.errorPenalty = 2;
    runtime::Tally totals(3);
    Task first(6, {});
    for (int point : {1, 0, 1, 2, 3, 4, 5}) first.click(point);  // a wrong start: 1 to 0 is also a link
    add(totals, first.verdict(), 12);
    add(totals, Task(6, {}).verdict(), 3);  // OK at once: six missing
    Task third(6, {});
    for (int point = 0; point < 6; ++point) third.click(point);
    add(totals, third.verdict(), 9);

    const formats::GeneralResultRecord general = stored(totals, parameters);
    // First task: start error, 1 -> 0 fine, 0 -> 1 back beside it: wrong; 1 -> 2 ... 5 fine; nothing missing.
    EXPECT_EQ(general.rightCount, (7 - 1 - 1) + 0 + 6);
    EXPECT_EQ(general.wrongCount, 1 + 6);
    EXPECT_EQ(general.firstHalfWrongCount, 7);
    EXPECT_EQ(general.count1, 1);
    EXPECT_EQ(general.count2, 6);
    EXPECT_DOUBLE_EQ(general.score, (7 * 2 + 24 + 1 * 10) / 18.0);
    EXPECT_DOUBLE_EQ(general.firstHalfScore, (7 * 2 + 15 + 10) / 12.0);
    EXPECT_DOUBLE_EQ(general.secondHalfScore, 9 / 6.0);
    EXPECT_DOUBLE_EQ(general.meanTime, 24 / 18.0);
    EXPECT_DOUBLE_EQ(general.timePerRight, 24 / 11.0);
    EXPECT_DOUBLE_EQ(general.firstHalfTime, 15 / 12.0);
    EXPECT_DOUBLE_EQ(general.secondHalfTime, 9 / 6.0);

    runtime::Tally single(1);
    add(single, third.verdict(), 6);
    const formats::GeneralResultRecord alone = stored(single, parameters);
    EXPECT_DOUBLE_EQ(alone.score, 1);
    EXPECT_EQ(alone.firstHalfScore, formats::notMeasured);
    EXPECT_EQ(alone.firstHalfWrongCount, formats::notMeasured);
    EXPECT_EQ(alone.count1, formats::notMeasuredCount);
    EXPECT_EQ(alone.secondHalfTime, formats::notMeasuredReal);

    const formats::GeneralResultRecord nothing = stored(runtime::Tally(0), parameters);
    EXPECT_EQ(nothing.score, formats::notMeasured);
    EXPECT_EQ(nothing.meanTime, formats::notMeasured);
}

}  // namespace
}  // namespace dots
