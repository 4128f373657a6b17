#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "exercises/6grid/parameters.h"
#include "formats/result_records.h"
#include "runtime/laterality.h"

/// Dealing grids and judging marks.
namespace grid {

using runtime::Cell;
using runtime::Grid;
using runtime::MarkCounts;
using runtime::Verdict;

/// A character of the set: the first and the last one come half as often as each of those between them.
char pickCharacter(const std::string& set, base::Random& random);

/// `count` different numbers from 0 to `range` - 1, drawn until each is new.
std::vector<int> chooseDifferent(int count, int range, base::Random& random);

/// A grid of other characters in which a share of cells, between the alternative's bounds, gets a target character.
Grid<char> dealGrid(const Parameters& parameters, const std::string& targets, const std::string& others,
                    base::Random& random);

/// A cell is to be marked when its character is one of the targets, in the same case.
Grid<Verdict> judgeMarks(const Grid<char>& cells, const std::string& targets, const Grid<bool>& marks);

/// The targets as the instruction names them: each followed by a blank, unless there is only one.
std::string spacedTargets(const std::string& targets);

/// The sums of a block of tasks, with a snapshot after the last task of its first half.
class BlockTotals {
public:
    BlockTotals(int taskCount, double errorPenalty) : taskCount_(taskCount), errorPenalty_(errorPenalty) {}

    void add(int taskNo, const MarkCounts& counts, double seconds);

    /// Values 1 to 8, 10 to 14 and 27 of the block's result. A value whose cells to mark are none stays unmeasured.
    void store(formats::GeneralResultRecord& general, int cellCount) const;

private:
    struct Sums {
        double seconds = 0;
        int correct = 0;
        int errors = 0;
        int targets = 0;
    };
    /// Seconds per cell to mark, with the penalty for each error; unmeasured without such cells.
    double timePerTarget(const Sums& sums) const;

    int taskCount_;
    double errorPenalty_;
    Sums all_;
    std::optional<Sums> firstHalf_;
};

}  // namespace grid
