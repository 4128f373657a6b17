#include "runtime/mazes/maze_generator.h"

#include "base/number.h"
#include "runtime/run/require.h"

namespace runtime {
namespace {

using namespace formats::mazecell;

/// The walker of the generator. Direction codes: 0 east, 1 north, -1 south, 2 and -2 west (turned to from north and
/// from south), so that each neighbour in -2..2 is a quarter turn; 3 and -3 lead nowhere.
class Walker {
public:
    Walker(formats::MazeGrid& grid, base::Random& random) : grid_(grid), random_(random) {}

    int x = 1;
    int y = 1;
    int last = 0;
    int direction = 0;

    /// One draw: the direction stays with a chance of one half and turns left or right with a quarter each.
    void draw(int& tries) {
        ++tries;
        direction = last;
        if (random_.unit() > 0.5) return;
        ++direction;
        if (random_.unit() > 0.5) direction -= 2;
    }
    bool valid() const { return direction >= -2 && direction <= 2; }
    int targetX() const { return direction == 0 ? x + 1 : direction == 2 || direction == -2 ? x - 1 : x; }
    int targetY() const { return direction == 1 ? y - 1 : direction == -1 ? y + 1 : y; }
    int& target() { return grid_.at(targetX(), targetY()); }

    /// Opens the wall towards the target and steps there.
    void step() {
        last = direction;
        const auto open = [](int& code, int wall) { code = code & ~wall & 31; };
        switch (direction) {
            case 0:
                open(grid_.at(x + 1, y), westWall);
                break;
            case 1:
                open(grid_.at(x, y), northWall);
                break;
            case -1:
                open(grid_.at(x, y + 1), northWall);
                break;
            case 2:
            case -2:
                open(grid_.at(x, y), westWall);
                break;
            default:
                return;
        }
        x = targetX();
        y = targetY();
    }

private:
    formats::MazeGrid& grid_;
    base::Random& random_;
};

void layGrid(formats::MazeGrid& grid) {
    const int w = grid.width;
    const int h = grid.height;
    for (int c = 1; c < w; ++c) {
        for (int r = 1; r < h; ++r) grid.at(c, r) = northWall | westWall;
    }
    for (int c = 1; c <= w; ++c) grid.at(c, h) = northWall;
    for (int r = 1; r <= h; ++r) grid.at(w, r) = westWall;
    grid.at(w, h) = 0;
}

int startRowFor(MazeStartRow mode, int height, base::Random& random) {
    switch (mode) {
        case MazeStartRow::Top:
            return 1;
        case MazeStartRow::Bottom:
            return height - 1;
        case MazeStartRow::Random:
            return static_cast<int>(base::roundHalfEven((height - 2) * random.unit() + 1));
        case MazeStartRow::MiddleRoundedDown:
            return height / 2;
        case MazeStartRow::Middle:
            break;
    }
    return static_cast<int>(base::roundHalfEven(height / 2.0));
}

/// Lays the main path; false when it got stuck and must be begun again.
bool layMainPath(formats::MazeGrid& grid, Walker& walker, int startRow) {
    const int w = grid.width;
    const int h = grid.height;
    walker.x = 1;
    walker.y = startRow;
    walker.last = 0;
    grid.at(1, startRow) |= mainPath;
    bool northWest = true;
    bool southWest = true;
    while (walker.x != w) {
        int tries = 0;
        bool accepted = false;
        do {
            walker.draw(tries);
            if (!walker.valid()) continue;
            const int d = walker.direction;
            const int x = walker.x;
            const int y = walker.y;
            bool allowed = d == 0 || (d == 1 && y - 1 > 1) || (d == -1 && y < h - 1) ||
                           (d == 2 && x > 1 && northWest) || (d == -2 && x > 1 && southWest);
            accepted = allowed && !(walker.target() & mainPath);
        } while (!accepted && tries < 16);
        if (tries >= 16) return false;
        if (walker.direction == 2 && walker.last != 2) northWest = false;
        if (walker.direction == -2 && walker.last != -2) southWest = false;
        walker.step();
        grid.at(walker.x, walker.y) |= mainPath;
    }
    return true;
}

}  // namespace

int nextVisitMark(int code) {
    if ((code & visitMarks) == visitMarks) return code;
    return code | ((code & visitMarks) + 4);
}

GeneratedMaze generateMaze(const MazeOptions& options, base::Random& random, const ClockSeed& clockSeed) {
    require(formats::MazeGrid::fits(options.width, options.height),
            "a maze is 2 to 45 columns wide and 2 to 32 rows high");
    const int w = options.width;
    const int h = options.height;
    GeneratedMaze maze{.grid = formats::MazeGrid(w, h)};
    formats::MazeGrid& grid = maze.grid;
    if (options.randomMirror) {
        if (clockSeed) random = base::Random(clockSeed());
        maze.mirrored = random.unit() < 0.5;
    }
    // Reseeded once: a main path that got stuck is begun again with the next numbers, not the same ones.
    if (options.startRow == MazeStartRow::Random && clockSeed) random = base::Random(clockSeed());
    Walker walker(grid, random);
    for (;;) {
        layGrid(grid);
        maze.startRow = startRowFor(options.startRow, h, random);
        if (layMainPath(grid, walker, maze.startRow)) break;
    }

    // Side branches off the main path.
    for (int a = 1; a < w; ++a) {
        for (int k = 1; k < h; ++k) {
            if (!(grid.at(a, k) & mainPath)) continue;
            walker.x = a;
            walker.y = k;
            walker.last = 0;
            for (;;) {
                int tries = 0;
                bool accepted = false;
                while (tries < 14 && !accepted) {
                    walker.draw(tries);
                    const int d = walker.direction;
                    const bool allowed =
                        (d == 0 && walker.x < w - 1) || (d == 1 && walker.y - 1 > 1) || (d == -1 && walker.y < h - 1);
                    accepted = allowed && !(walker.target() & (visitMarks | mainPath));
                }
                if (tries >= 14) break;
                walker.step();
                grid.at(walker.x, walker.y) |= 4;
            }
            grid.at(a, k) |= 4;
        }
    }

    // Every cell left over is joined to the maze.
    for (int a = 1; a < w; ++a) {
        for (int k = 1; k < h; ++k) {
            if (grid.at(a, k) & (visitMarks | mainPath)) continue;
            walker.x = a;
            walker.y = k;
            while (grid.at(walker.x, walker.y) < 12) {
                int tries = 0;
                bool accepted = false;
                while (tries < 14 && !accepted) {
                    walker.draw(tries);
                    const int d = walker.direction;
                    const bool allowed = (d == 0 && walker.x < w - 1) || (d == 1 && walker.y - 1 > 1) ||
                                         (d == -1 && walker.y < h - 1) || ((d == 2 || d == -2) && walker.x > 1);
                    accepted = allowed && walker.target() < 12;
                }
                if (tries >= 14) break;
                walker.step();
                int& entered = grid.at(walker.x, walker.y);
                entered = nextVisitMark(entered);
            }
            grid.at(a, k) = nextVisitMark(grid.at(a, k));
        }
    }
    return maze;
}

}  // namespace runtime
