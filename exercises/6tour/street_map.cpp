#include "exercises/6tour/street_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/number.h"
#include "runtime/run/require.h"

namespace tour {
namespace {

/// A route may run straight on this many steps.
constexpr int straightLimit = 3;
constexpr int diagonalAttempts = 100;
/// Draws of one step before the grid is called one that no route can cross.
constexpr int mostDraws = 100000;

int sign(int value) {
    return (value > 0) - (value < 0);
}

int roundToEven(double value) {
    return static_cast<int>(base::roundHalfEven(value));
}

struct Direction {
    int dx = 0;
    int dy = 0;

    friend bool operator==(const Direction&, const Direction&) = default;
};

}  // namespace

Grid layoutStreetGrid(Working& working, const MapLimits& limits) {
    working.routeLength = std::clamp(working.routeLength, 3, 20);
    working.columns = std::clamp(working.columns, 3, 10);
    Grid grid{.columnCount = working.columns, .borderInset = limits.borderInset};
    grid.cellSize = static_cast<int>(std::floor(640.0 / (grid.columnCount + 2 * 0.5 - 1)));
    grid.halfCell = grid.cellSize / 2;
    grid.mapMargin = roundToEven(0.5 * grid.cellSize);
    grid.cellRest = grid.cellSize - grid.mapMargin;
    grid.borderTolerance = roundToEven(grid.mapMargin / 2.0);

    working.mapHeight = std::min(limits.mapHeightMax, working.mapHeight);
    const auto rows = [&] {
        return static_cast<int>(
                   std::floor(static_cast<double>(working.mapHeight - 2 * grid.mapMargin) / grid.cellSize)) +
               1;
    };
    grid.rowCount = rows();
    while (grid.rowCount <= 1) {
        ++working.mapHeight;
        grid.rowCount = rows();
    }
    grid.streetHalfWidth =
        limits.adaptive ? std::max(8, 16 - 2 * (grid.columnCount / 2)) : std::max(limits.streetWidth / 2, 8);
    working.diagonals = std::max(0, std::min(working.diagonals, (grid.columnCount - 1) * (grid.rowCount - 1)));
    grid.mapWidth = 2 * grid.mapMargin + (grid.columnCount - 1) * grid.cellSize;
    grid.mapHeight = 2 * grid.mapMargin + (grid.rowCount - 1) * grid.cellSize;
    grid.labelLine =
        roundToEven((479.0 + grid.borderInset - grid.mapHeight) / 2 + (grid.mapHeight - grid.borderInset) + 6);

    grid.colX.assign(static_cast<size_t>(grid.columnCount) + 2, 0);
    grid.rowY.assign(static_cast<size_t>(grid.rowCount) + 2, 0);
    for (int i = 1; i <= grid.columnCount; ++i) grid.colX[i] = grid.mapMargin + (i - 1) * grid.cellSize;
    for (int i = 1; i <= grid.rowCount; ++i) grid.rowY[i] = grid.mapMargin + (i - 1) * grid.cellSize;
    grid.colX[0] = grid.rowY[0] = grid.borderInset;
    grid.colX.back() = grid.colX[grid.columnCount] + grid.mapMargin - grid.borderInset;
    grid.rowY.back() = grid.rowY[grid.rowCount] + grid.mapMargin - grid.borderInset;
    grid.keyStep = grid.columnCount > 6 ? 2 : 4;
    return grid;
}

Diagonals::Diagonals(const Grid& grid)
    : columns_(grid.columnCount),
      rows_(grid.rowCount),
      links_(static_cast<size_t>(columns_ + 2) * static_cast<size_t>(rows_ + 2)) {}

std::string Diagonals::entry(int dx, int dy) {
    return base::str(dx) + "," + base::str(dy) + "/";
}

const std::string& Diagonals::at(RoutePoint point) const {
    runtime::require(point.column >= 0 && point.row >= 0 && point.column <= columns_ + 1 && point.row <= rows_ + 1,
                     "a crossing outside the grid");
    return links_[static_cast<size_t>(point.column) * static_cast<size_t>(rows_ + 2) + static_cast<size_t>(point.row)];
}

void Diagonals::add(RoutePoint from, int dx, int dy) {
    const_cast<std::string&>(at(from)) += entry(dx, dy);
    const_cast<std::string&>(at({from.column + dx, from.row + dy})) += entry(-dx, -dy);
    ++count_;
}

bool Diagonals::has(RoutePoint from, int dx, int dy) const {
    return at(from).find(entry(dx, dy)) != std::string::npos;
}

std::vector<std::string> Diagonals::logLines() const {
    std::vector<std::string> lines;
    for (int c = 2; c <= columns_; ++c) {
        for (int r = 2; r <= rows_; ++r) lines.push_back(at({c, r}));
    }
    return lines;
}

Diagonals placeDiagonals(const Grid& grid, int wanted, base::Random& random,
                         const std::function<bool(int x, int y)>& free,
                         const std::function<void(RoutePoint from, RoutePoint to)>& draw) {
    Diagonals diagonals(grid);
    for (int attempt = 0; attempt < diagonalAttempts && diagonals.count() < wanted; ++attempt) {
        const int c = static_cast<int>(std::floor((grid.columnCount - 2) * random.unit())) + 2;
        const int r = static_cast<int>(std::floor((grid.rowCount - 2) * random.unit())) + 2;
        const int dx = random.unit() < 0.5 ? 1 : -1;
        int dy = -1;
        if (grid.rowCount > 2) dy = random.unit() < 0.5 ? 1 : -1;
        if (!free(grid.colX[c] + dx * grid.halfCell, grid.rowY[r] + dy * grid.halfCell)) continue;
        diagonals.add({c, r}, dx, dy);
        draw({c, r}, {c + dx, r + dy});
    }
    return diagonals;
}

std::vector<Side> startSides(int taskCount, bool rightSide, bool randomSides, base::Random& random) {
    std::vector<Side> sides(static_cast<size_t>(std::max(taskCount, 0)), rightSide ? Side::Right : Side::Left);
    if (!randomSides) return sides;
    if (taskCount == 1) {
        sides[0] = random.between(1, 2) == 1 ? Side::Left : Side::Right;
        return sides;
    }
    for (int i = 1; i <= taskCount; ++i) sides[i - 1] = i % 2 == 1 ? Side::Left : Side::Right;
    for (int i = 1; i <= taskCount; ++i) std::swap(sides[i - 1], sides[random.between(1, taskCount) - 1]);
    return sides;
}

std::vector<RoutePoint> makeRoute(const Grid& grid, const Diagonals& diagonals, Side side, int steps,
                                  base::Random& random) {
    const bool left = side == Side::Left;
    const int r = random.between(1, grid.rowCount);
    std::vector<RoutePoint> route{{left ? 0 : grid.columnCount + 1, r}, {left ? 1 : grid.columnCount, r}};
    Direction last{left ? 1 : -1, 0};
    int straight = 0;
    const auto tooStraight = [&](Direction direction) { return direction == last && straight >= straightLimit; };
    for (int step = 0; step < steps; ++step) {
        for (int draws = 0;; ++draws) {
            runtime::require(draws < mostDraws, "no route can be drawn on this grid");
            int dx = 0;
            if (left) {
                const int first = random.between(1, 4);
                dx = sign(first - random.between(1, 2));
            } else {
                const int first = random.between(1, 2);
                dx = sign(first - random.between(1, 4));
            }
            const int first = random.between(1, 2);
            const int dy = sign(first - random.between(1, 4));
            const Direction direction{dx, dy};
            if (direction == Direction{} || tooStraight(direction)) continue;
            const RoutePoint& current = route.back();
            const RoutePoint candidate{current.column + dx, current.row + dy};
            if (candidate == route[route.size() - 2]) continue;
            if (candidate.column < 1 || candidate.column > grid.columnCount || candidate.row < 1 ||
                candidate.row > grid.rowCount) {
                continue;
            }
            if (dx != 0 && dy != 0 && !diagonals.has(current, dx, dy)) continue;
            route.push_back(candidate);
            straight = direction == last ? straight + 1 : 0;
            last = direction;
            break;
        }
    }
    Direction exit;
    for (int draws = 0;; ++draws) {
        runtime::require(draws < mostDraws, "no route can leave this grid");
        const int e = random.between(1, 3);
        exit = e == 1 ? Direction{0, -1} : e == 2 ? Direction{0, 1} : Direction{left ? 1 : -1, 0};
        const RoutePoint& current = route.back();
        const RoutePoint first{current.column + exit.dx, current.row + exit.dy};
        if (!tooStraight(exit) && first != route[route.size() - 2]) break;
    }
    do {
        route.push_back({route.back().column + exit.dx, route.back().row + exit.dy});
    } while (!grid.onBorder(route.back()));
    return route;
}

int streetState(const Grid& grid, int x, int y) {
    const int rx = (x + grid.cellRest) % grid.cellSize;
    const int ry = (y + grid.cellRest) % grid.cellSize;
    const bool vertical = rx > grid.cellSize - grid.streetHalfWidth || rx < grid.streetHalfWidth;
    const bool horizontal = ry > grid.cellSize - grid.streetHalfWidth || ry < grid.streetHalfWidth;
    return vertical && horizontal ? 3 : vertical ? 1 : horizontal ? 2 : 0;
}

RoutePoint nearestCrossing(const Grid& grid, int x, int y) {
    const int px = x + grid.cellRest;
    const int py = y + grid.cellRest;
    return {px / grid.cellSize + (px % grid.cellSize > grid.halfCell ? 1 : 0),
            py / grid.cellSize + (py % grid.cellSize > grid.halfCell ? 1 : 0)};
}

std::optional<RoutePoint> borderEnd(const Grid& grid, int aimX, int aimY, int lastX, int lastY, bool anyDriven) {
    const RoutePoint near = nearestCrossing(grid, lastX, lastY);
    if (std::abs(aimX - grid.borderInset) < grid.borderTolerance) {
        if (!anyDriven) return std::nullopt;
        return RoutePoint{0, near.row};
    }
    if (std::abs(aimX + grid.borderInset - grid.mapWidth) < grid.borderTolerance) {
        return RoutePoint{grid.columnCount + 1, near.row};
    }
    if (std::abs(aimY - grid.borderInset) < grid.borderTolerance) return RoutePoint{near.column, 0};
    if (std::abs(aimY + grid.borderInset - grid.mapHeight) < grid.borderTolerance) {
        return RoutePoint{near.column, grid.rowCount + 1};
    }
    return std::nullopt;
}

Judgement judgeRoute(const std::vector<RoutePoint>& shown, const std::vector<RoutePoint>& driven) {
    Judgement judged;
    std::vector<bool> shownMatched(shown.size(), false);
    std::vector<bool> drivenMatched(driven.size(), false);
    for (size_t i = 2; i < shown.size(); ++i) {
        for (size_t j = 2; j < driven.size(); ++j) {
            if (shownMatched[i] || drivenMatched[j]) continue;
            if (driven[j - 1] == shown[i - 1] && driven[j] == shown[i]) {
                ++judged.matches;
                shownMatched[i] = drivenMatched[j] = true;
                break;
            }
        }
    }
    const int shownLast = static_cast<int>(shown.size()) - 1;
    const int drivenLast = static_cast<int>(driven.size()) - 1;
    judged.segments = std::max(shownLast, drivenLast) - 1;
    judged.percent = judged.segments > 0 ? roundToEven(static_cast<float>(judged.matches * 100) / judged.segments) : 0;
    return judged;
}

bool Level::adapt(int percent, Working& working) {
    const int before = level;
    if (percent < 40) level = std::max(1, level - 1);
    if (percent > 90) level = std::min(9, level + 1);
    if (level < before) {
        working.mapHeight -= 10;
        working.diagonals -= 2;
        working.columns -= 1;
        working.routeLength -= 1;
    } else if (level > before) {
        working.mapHeight += 10;
        working.diagonals += 2;
        if (percent == 100 && previousPercent == 100) {
            working.columns += 1;
            working.routeLength += 1;
        }
    }
    previousPercent = percent;
    return level != before;
}

}  // namespace tour
