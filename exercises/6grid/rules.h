#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "exercises/6grid/parameters.h"
#include "formats/result_records.h"
#include "runtime/run/laterality.h"
#include "runtime/run/tally.h"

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

/// The cells to mark in a task; the tally counts its right marks as right and its errors as wrong.
inline constexpr runtime::Counter cellsToMarkCount{"cells to mark"};

/// Seconds per cell to mark, with the penalty for each error; unmeasured without such cells.
double timePerTarget(const runtime::Totals& totals, double errorPenalty);

}  // namespace grid
