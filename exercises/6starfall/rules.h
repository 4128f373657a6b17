#pragma once

#include <optional>

#include "base/random.h"
#include "exercises/6starfall/parameters.h"
#include "formats/result_records.h"

/// Two stars falling on the grid of 80 columns and 30 rows, and the figure that catches them. No window: the form
/// draws what a step reports.
namespace starfall {

/// A cell of the text grid; rows and columns count from 1.
struct Cell {
    int row = 0;
    int column = 0;

    friend bool operator==(Cell, Cell) = default;
};

/// The figure keeps its apron inside the grid.
inline constexpr int firstColumn = 1;
inline constexpr int lastColumn = 72;
inline constexpr int startColumn = 40;

inline constexpr int lowestLevel = 1;
inline constexpr int highestLevel = 9;
inline constexpr int startLevel = 3;

/// The seconds of a step at a level of the adaptive run.
double stepOfLevel(int level);

/// A step's timer in milliseconds. On the platform that the times were chosen on a tick came later than asked, by a
/// tenth for slow steps and a third for fast ones, and the run keeps that pace. At least 1 ms, so that it ticks.
int timerMilliseconds(double stepSeconds);

/// A block of stars that has just been completed.
struct BlockEnd {
    int percent = 0;
    /// The level after it, in an adaptive run.
    std::optional<int> level;
};

struct Landing {
    bool caught = false;
    std::optional<BlockEnd> block;
};

/// What one star did in a step.
struct StarStep {
    Cell erased;
    /// Where it is drawn now; nothing when it has landed, as it is drawn again only in the second row.
    std::optional<Cell> drawn;
    std::optional<Landing> landing;
    /// The last star of the run has landed.
    bool runOver = false;
};

class Rules {
public:
    /// The start of a run of `taskCount` stars.
    Rules(const Layout& layout, double stepSeconds, base::Random& random, int taskCount);

    /// Star A falls in a band of 15 columns chosen for the run, star B anywhere.
    StarStep fallA() { return fall(starA_, true); }
    StarStep fallB() { return fall(starB_, false); }

    /// Moves the figure as far as it can go; false when it stays where it is.
    bool moveTo(int column);

    const Layout& layout() const { return layout_; }
    int catcherColumn() const { return catcher_; }
    int apronWidth() const { return apron_; }
    int level() const { return level_; }
    double currentStep() const { return step_; }
    int taskCount() const { return taskCount_; }
    int halfTasks() const { return halfTasks_; }
    int fallen() const { return fallen_; }
    int caught() const { return caught_; }
    int caughtAtHalf() const { return caughtAtHalf_; }
    int blocks() const { return blocks_; }
    Cell starA() const { return starA_; }
    Cell starB() const { return starB_; }

    /// The per cent caught of all stars, of the first half and of the second; nothing for a part without stars.
    std::optional<double> percentCaught() const;
    std::optional<double> firstHalfPercent() const;
    std::optional<double> secondHalfPercent() const;

private:
    StarStep fall(Cell& star, bool a);
    Landing land(int column);

    Layout layout_;
    base::Random& random_;
    int taskCount_;
    int halfTasks_;
    int blockSize_;
    double step_;
    int level_ = formats::notMeasured;
    int apron_;
    int catcher_ = startColumn;
    Cell starA_{1, 11};
    Cell starB_{14, 64};
    int bandStart_;
    int fallen_ = 0;
    int caught_ = 0;
    int caughtAtHalf_ = 0;
    int blockStartFallen_ = 0;
    int blockStartCaught_ = 0;
    int blocks_ = 0;
};

}  // namespace starfall
