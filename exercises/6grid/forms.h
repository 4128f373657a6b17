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

/// Plays the grids of session.phase. `targets` and `others` are those of the block; `record` writes "LATERAL.DAT".
BlockOutcome playGrids(runtime::Session& session, const Parameters& parameters, const std::string& targets,
                       const std::string& others, runtime::LateralRecord* record);

/// Says for three seconds that the characters change their roles.
void showBlockChange(runtime::Session& session, const std::string& text);

}  // namespace grid
