#include "runtime/mazes/maze_generator.h"

#include <gmock/gmock.h>

#include <queue>
#include <set>

namespace runtime {
namespace {

using namespace formats::mazecell;

bool openTo(const formats::MazeGrid& g, int x, int y, int nx, int ny) {
    if (nx == x + 1) return !(g.at(nx, y) & westWall);
    if (nx == x - 1) return !(g.at(x, y) & westWall);
    if (ny == y - 1) return !(g.at(x, y) & northWall);
    return !(g.at(x, ny) & northWall);
}

/// The cells reachable from the start through open walls, within the playable area.
std::set<std::pair<int, int>> reachable(const formats::MazeGrid& g, int startRow) {
    std::set<std::pair<int, int>> seen{{1, startRow}};
    std::queue<std::pair<int, int>> open;
    open.push({1, startRow});
    while (!open.empty()) {
        const auto [x, y] = open.front();
        open.pop();
        for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y - 1}, {x, y + 1}}) {
            if (nx < 1 || ny < 1 || nx > g.width - 1 || ny > g.height - 1) continue;
            if (!openTo(g, x, y, nx, ny) || seen.contains({nx, ny})) continue;
            seen.insert({nx, ny});
            open.push({nx, ny});
        }
    }
    return seen;
}

TEST(MazeGenerator, EveryMazeHasOneExitThatTheMainPathReachesAndEveryCellIsMarked) {
    base::Random random(5);
    for (const auto& [w, h] : {std::pair{2, 2}, {3, 3}, {11, 8}, {25, 14}, {45, 32}, {9, 7}}) {
        for (const MazeStartRow mode :
             {MazeStartRow::Middle, MazeStartRow::Top, MazeStartRow::Bottom, MazeStartRow::MiddleRoundedDown}) {
            const GeneratedMaze maze = generateMaze({.width = w, .height = h, .startRow = mode}, random);
            const formats::MazeGrid& g = maze.grid;
            const int expectedStart = mode == MazeStartRow::Top      ? 1
                                      : mode == MazeStartRow::Bottom ? h - 1
                                      : mode == MazeStartRow::Middle ? static_cast<int>(std::nearbyint(h / 2.0))
                                                                     : h / 2;
            EXPECT_EQ(maze.startRow, expectedStart);
            EXPECT_EQ(g.startRow(), maze.startRow) << "the main path begins at the start";
            int exits = 0;
            int exitRow = 0;
            for (int y = 1; y < h; ++y) {
                if (!(g.at(w, y) & westWall)) ++exits, exitRow = y;
                EXPECT_TRUE(g.at(1, y) & westWall) << "the left wall is closed";
            }
            for (int x = 1; x < w; ++x) {
                EXPECT_TRUE(g.at(x, 1) & northWall) << "the top wall is closed";
                EXPECT_TRUE(g.at(x, h) & northWall) << "the bottom wall is closed";
                for (int y = 1; y < h; ++y) EXPECT_NE(g.at(x, y) & (visitMarks | mainPath), 0) << x << "," << y;
            }
            ASSERT_EQ(exits, 1) << w << "x" << h;
            EXPECT_TRUE(g.at(w - 1, exitRow) & mainPath);
            EXPECT_TRUE(reachable(g, maze.startRow).contains({w - 1, exitRow})) << "the exit can be reached";
        }
    }
}

TEST(MazeGenerator, TheSameSeedGivesTheSameMazeAndTheClockDrawsTheRandomOnes) {
    base::Random first(42);
    base::Random second(42);
    const MazeOptions options{.width = 20, .height = 12};
    EXPECT_EQ(generateMaze(options, first).grid, generateMaze(options, second).grid);

    base::Random random(1);
    int seed = 0;
    bool mirrored = false;
    bool straight = false;
    std::set<int> rows;
    for (int run = 0; run < 40; ++run) {
        const GeneratedMaze maze =
            generateMaze({.width = 10, .height = 9, .startRow = MazeStartRow::Random, .randomMirror = true}, random,
                         [&] { return ++seed; });
        (maze.mirrored ? mirrored : straight) = true;
        EXPECT_GE(maze.startRow, 1);
        EXPECT_LE(maze.startRow, 8);
        rows.insert(maze.startRow);
    }
    EXPECT_TRUE(mirrored && straight);
    EXPECT_GT(rows.size(), 3u);
    EXPECT_ANY_THROW(generateMaze({.width = 46, .height = 10}, random));
    EXPECT_ANY_THROW(generateMaze({.width = 10, .height = 1}, random));
}

TEST(MazeGenerator, VisitMarksAdvanceToTwelveAndStay) {
    EXPECT_EQ(nextVisitMark(3), 7);
    EXPECT_EQ(nextVisitMark(7), 15);
    EXPECT_EQ(nextVisitMark(2 | 8), 14);
    EXPECT_EQ(nextVisitMark(15), 15);
}

}  // namespace
}  // namespace runtime
