#pragma once

#include "exercises/6grid/rules.h"
#include "runtime/session.h"
#include "runtime/tally.h"

namespace grid {

/// What a block of grids came to.
struct BlockOutcome {
    runtime::Tally tally{0};
    BlockTotals totals{0, 0};
};

/// What the grids of a run share: the roles of the characters, the cell of the keyboard's frame, which stays from
/// grid to grid, and the writer of "LATERAL.DAT", if the alternative keeps one.
struct GridRun {
    std::string targets;
    std::string others;
    runtime::Cell cursor;
    runtime::LateralRecord* record = nullptr;
};

/// Plays the grids of session.phase.
BlockOutcome playGrids(runtime::Session& session, const Parameters& parameters, GridRun& run);

/// Says for three seconds that the characters change their roles.
void showBlockChange(runtime::Session& session, const std::string& text);

}  // namespace grid
