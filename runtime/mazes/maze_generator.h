#pragma once

#include <cstdint>
#include <functional>

#include "base/random.h"
#include "formats/maze_file.h"

// Mazes of rectangular cells: a main path from the left edge to an exit in the right outer wall, side branches off
// it, and a closing pass that joins every cell left over. The maze exercise, the making of its shipped maze files and
// the maze tool of the service programs share it.

namespace runtime {

/// Where the main path starts in column 1.
enum class MazeStartRow {
    /// Half the height, rounded half to even.
    Middle = 0,
    Top = 1,
    Bottom = 2,
    Random = 3,
    /// Half the height, rounded down.
    MiddleRoundedDown = 4,
};

struct MazeOptions {
    int width = 2;
    int height = 2;
    MazeStartRow startRow = MazeStartRow::Middle;
    /// Decides at random whether the maze is shown mirrored.
    bool randomMirror = false;
};

struct GeneratedMaze {
    formats::MazeGrid grid;
    int startRow = 1;
    bool mirrored = false;
};

/// Returns a seed from the time of day, with which the random start row and the random mirror draw afresh.
using ClockSeed = std::function<std::int64_t()>;

/// `random` is reseeded by `clockSeed` for a random mirror or start row; without one it goes on as it is, so that the
/// same seed gives the same mazes. Sizes outside 2..45 x 2..32 are refused.
GeneratedMaze generateMaze(const MazeOptions& options, base::Random& random, const ClockSeed& clockSeed = {});

/// Advances a cell's visit mark: none becomes 4, 4 or 8 becomes 12, and 12 stays.
int nextVisitMark(int code);

}  // namespace runtime
