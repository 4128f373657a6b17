#include "exercises/6tour/street_map.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tour {
namespace {

using testing::ElementsAre;

TEST(StreetMap, TheGridFollowsTheColumnsAndTheHeight) {
    Working working{.routeLength = 30, .mapHeight = 500, .diagonals = 99, .columns = 3};
    const Grid three = layoutStreetGrid(working, {.mapHeightMax = 456, .streetWidth = 10, .borderInset = 6});
    EXPECT_EQ(three.cellSize, 213);
    EXPECT_EQ(three.mapMargin, 106);  // 106.5 to even
    EXPECT_EQ(three.mapWidth, 638);
    EXPECT_EQ(three.rowCount, 2);
    EXPECT_EQ(three.streetHalfWidth, 8);
    EXPECT_EQ(working.routeLength, 20);
    EXPECT_EQ(working.mapHeight, 456);
    EXPECT_EQ(working.diagonals, 2);
    EXPECT_THAT(three.colX, ElementsAre(6, 106, 319, 532, 632));

    // Too low for two rows: the height grows until there are two.
    Working low{.routeLength = 3, .mapHeight = 100, .columns = 7};
    const Grid seven = layoutStreetGrid(low, {.mapHeightMax = 456, .streetWidth = 30, .borderInset = 6});
    EXPECT_EQ(seven.cellSize, 91);
    EXPECT_EQ(seven.halfCell, 45);
    EXPECT_EQ(seven.mapMargin, 46);
    EXPECT_EQ(seven.rowCount, 2);
    EXPECT_EQ(low.mapHeight, 183);
    EXPECT_EQ(seven.streetHalfWidth, 15);
    EXPECT_EQ(seven.keyStep, 2);
    // With levels the street width follows the columns.
    EXPECT_EQ(layoutStreetGrid(low, {.streetWidth = 30, .adaptive = true}).streetHalfWidth, 10);
}

TEST(StreetMap, RoutesRunAlongTheStreetsFromBorderToBorder) {
    Working working{.routeLength = 20, .mapHeight = 456, .diagonals = 6, .columns = 6};
    const Grid grid = layoutStreetGrid(working, {.streetWidth = 16, .borderInset = 6});
    base::Random random(11);
    for (int run = 0; run < 200; ++run) {
        int free = 0;
        const Diagonals diagonals = placeDiagonals(
            grid, 6, random, [&](int, int) { return ++free % 3 != 0; }, [](RoutePoint, RoutePoint) {});
        const Side side = run % 2 == 0 ? Side::Left : Side::Right;
        const std::vector<RoutePoint> route = makeRoute(grid, diagonals, side, working.routeLength, random);
        ASSERT_GE(route.size(), 23u);
        EXPECT_EQ(route.front().column, side == Side::Left ? 0 : grid.columnCount + 1);
        EXPECT_TRUE(grid.onBorder(route.back()));
        int straight = 0;
        for (size_t k = 1; k + 1 < route.size(); ++k) {
            const int dx = route[k].column - route[k - 1].column;
            const int dy = route[k].row - route[k - 1].row;
            ASSERT_LE(std::abs(dx), 1);
            ASSERT_LE(std::abs(dy), 1);
            EXPECT_TRUE(dx == 0 || dy == 0 || diagonals.has(route[k - 1], dx, dy));
            EXPECT_FALSE(grid.onBorder(route[k])) << k;
            EXPECT_TRUE(k < 2 || route[k] != route[k - 2]) << "no step straight back";
            const bool same =
                k >= 2 && dx == route[k - 1].column - route[k - 2].column && dy == route[k - 1].row - route[k - 2].row;
            straight = same ? straight + 1 : 0;
            EXPECT_TRUE(k >= 2 + static_cast<size_t>(working.routeLength) || straight <= 3) << "only the exit runs on";
        }
    }
}

TEST(StreetMap, SegmentsMatchWithTheirCrossingsAndDirectionOnlyOnce) {
    const std::vector<RoutePoint> shown{{0, 1}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {4, 2}};
    EXPECT_EQ(judgeRoute(shown, shown).matches, 4);
    EXPECT_EQ(judgeRoute(shown, shown).percent, 100);
    // The first segment never counts; one driven the wrong way does not match; one driven twice counts once.
    const std::vector<RoutePoint> driven{{0, 2}, {1, 1}, {2, 1}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {2, 2}};
    const Judgement judged = judgeRoute(shown, driven);
    EXPECT_EQ(judged.matches, 3);
    EXPECT_EQ(judged.segments, 6);
    EXPECT_EQ(judged.percent, 50);
    EXPECT_EQ(judgeRoute(shown, {{0, 1}}).percent, 0);
}

TEST(StreetMap, TheLevelMovesByThePerCentAndStaysWithinOneToNine) {
    Working working{.routeLength = 5, .mapHeight = 400, .diagonals = 4, .columns = 5};
    Level level{.level = 1};
    EXPECT_FALSE(level.adapt(30, working));
    EXPECT_EQ(working.columns, 5);
    // The first 100 follows a lower per cent: no column; the second one adds a column and a step.
    EXPECT_TRUE(level.adapt(100, working));
    EXPECT_EQ(working.columns, 5);
    EXPECT_EQ(working.mapHeight, 410);
    EXPECT_TRUE(level.adapt(100, working));
    EXPECT_EQ(level.level, 3);
    EXPECT_EQ(working.columns, 6);
    EXPECT_EQ(working.routeLength, 6);
    EXPECT_TRUE(level.adapt(20, working));
    EXPECT_EQ(level.level, 2);
    EXPECT_EQ(working.columns, 5);
    Level top{.level = 9};
    EXPECT_FALSE(top.adapt(95, working));
}

TEST(StreetMap, StartSidesAlternateAtRandomOrStayOnOneSide) {
    base::Random random(3);
    EXPECT_THAT(startSides(3, true, false, random), ElementsAre(Side::Right, Side::Right, Side::Right));
    const std::vector<Side> sides = startSides(40, false, true, random);
    EXPECT_EQ(std::count(sides.begin(), sides.end(), Side::Left), 20);
    EXPECT_EQ(startSides(1, false, true, random).size(), 1u);
}

TEST(StreetMap, ADrivenRouteEndsAtTheBorderItReached) {
    Working working{.routeLength = 5, .mapHeight = 300, .columns = 4};
    const Grid grid = layoutStreetGrid(working, {.streetWidth = 16, .borderInset = 6});
    const int row2 = grid.rowY[2];
    EXPECT_EQ(borderEnd(grid, grid.mapWidth - 6, row2, grid.mapWidth - 10, row2, true),
              std::optional(RoutePoint{5, 2}));
    EXPECT_EQ(borderEnd(grid, 6, row2, 10, row2, false), std::nullopt);
    EXPECT_EQ(borderEnd(grid, 6, row2, 10, row2, true), std::optional(RoutePoint{0, 2}));
    EXPECT_EQ(borderEnd(grid, 300, 160, 300, 160, true), std::nullopt);
    EXPECT_EQ(borderEnd(grid, 300, grid.mapHeight - 6, 300, grid.mapHeight - 10, true),
              std::optional(RoutePoint{2, 3}));
}

}  // namespace
}  // namespace tour
