#pragma once

#include "exercises/6grid/rules.h"
#include "runtime/run/session.h"
#include "runtime/run/tally.h"

namespace grid {

/// What the grids of a run share: the roles of the characters, the cell of the keyboard's frame, which stays from
/// grid to grid, and the writer of "LATERAL.DAT", if the alternative keeps one.
struct GridRun {
    std::string targets;
    std::string others;
    runtime::Cell cursor;
    runtime::LateralRecord* record = nullptr;
};

/// Plays the grids of session.phase.
runtime::Tally playGrids(runtime::Session& session, const Parameters& parameters, GridRun& run);

/// Says for three seconds that the characters change their roles.
void showBlockChange(runtime::Session& session, const std::string& text);

}  // namespace grid
