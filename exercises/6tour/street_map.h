#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "formats/route_log.h"

namespace tour {

using formats::RoutePoint;

/// What the level adaptation changes between tasks. The layout keeps each within its bounds.
struct Working {
    int routeLength = 3;
    int mapHeight = 456;
    int diagonals = 0;
    int columns = 3;
};

/// What the alternative fixes about the map.
struct MapLimits {
    int mapHeightMax = 456;
    int streetWidth = 16;
    int borderInset = 6;
    /// With levels the street width follows the number of columns.
    bool adaptive = false;
};

/// A grid of streets on the 640 x 480 design grid.
struct Grid {
    int columnCount = 3;
    int rowCount = 2;
    int cellSize = 0;
    int halfCell = 0;
    int mapMargin = 0;
    int cellRest = 0;
    int borderTolerance = 0;
    int streetHalfWidth = 8;
    int borderInset = 6;
    int mapWidth = 0;
    int mapHeight = 0;
    int labelLine = 0;
    int keyStep = 4;
    /// The streets, with the border ends at index 0 and count + 1.
    std::vector<int> colX;
    std::vector<int> rowY;

    int x(const RoutePoint& point) const { return colX.at(static_cast<size_t>(point.column)); }
    int y(const RoutePoint& point) const { return rowY.at(static_cast<size_t>(point.row)); }
    bool onBorder(const RoutePoint& point) const {
        return point.column <= 0 || point.column > columnCount || point.row <= 0 || point.row > rowCount;
    }
};

/// Lays out the grid, and first brings the working values within their bounds.
Grid layoutStreetGrid(Working& working, const MapLimits& limits);

/// The diagonal streets that leave each crossing, as the route log keeps them.
class Diagonals {
public:
    explicit Diagonals(const Grid& grid);

    /// " 1,-1/": the signed steps and a slash.
    static std::string entry(int dx, int dy);
    void add(RoutePoint from, int dx, int dy);
    bool has(RoutePoint from, int dx, int dy) const;
    const std::string& at(RoutePoint point) const;
    int count() const { return count_; }
    /// For the crossings of columns 2..columns (outer) and rows 2..rows (inner).
    std::vector<std::string> logLines() const;

private:
    int columns_;
    int rows_;
    std::vector<std::string> links_;
    int count_ = 0;
};

/// Draws up to `wanted` diagonals in at most 100 attempts. `free` says whether a design point still shows the map
/// and not a street; `draw` draws a diagonal at once, so that the next attempt sees it.
Diagonals placeDiagonals(const Grid& grid, int wanted, base::Random& random,
                         const std::function<bool(int x, int y)>& free,
                         const std::function<void(RoutePoint from, RoutePoint to)>& draw);

/// 1 for a route that starts at the left border, 2 at the right.
enum class Side { Left = 1, Right = 2 };

/// The start side of each task of a run.
std::vector<Side> startSides(int taskCount, bool rightSide, bool randomSides, base::Random& random);

/// A random route of `steps` steps along the streets, from a border point in through the crossings and out to a
/// border again, never straight on for more than three steps.
std::vector<RoutePoint> makeRoute(const Grid& grid, const Diagonals& diagonals, Side side, int steps,
                                  base::Random& random);

/// 0 off the streets, 1 on a vertical street, 2 on a horizontal one, 3 at a crossing.
int streetState(const Grid& grid, int x, int y);
/// The crossing nearest to a point.
RoutePoint nearestCrossing(const Grid& grid, int x, int y);

/// The border point that ends a driven route at `aim`, if the aim lies on a border. `last` is the puck's last place.
std::optional<RoutePoint> borderEnd(const Grid& grid, int aimX, int aimY, int lastX, int lastY, bool anyDriven);

/// How a driven route compares with the shown one, segment by segment. The first segment is never compared.
struct Judgement {
    int matches = 0;
    int segments = 0;
    int percent = 0;
};
Judgement judgeRoute(const std::vector<RoutePoint>& shown, const std::vector<RoutePoint>& driven);

/// The level after a task, and the working values it brings; the layout is due again when the level moved.
struct Level {
    int level = 3;
    int previousPercent = 0;

    /// Returns whether the level changed.
    bool adapt(int percent, Working& working);
};

}  // namespace tour
