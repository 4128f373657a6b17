#pragma once

#include "exercises/6maze/parameters.h"
#include "exercises/6maze/score.h"
#include "runtime/run/session.h"
#include "runtime/run/tally.h"

namespace maze {

/// The maze of each task grows and shrinks with the level, across the phases of a run.
struct MazeSize {
    int columns = 20;
    int rows = 12;
    int level = 3;
};

/// Plays the tasks of the session's phase.
runtime::Tally playTasks(runtime::Session& session, const Parameters& parameters, MazeSize& size);

}  // namespace maze
