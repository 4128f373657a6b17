#pragma once

#include <string>

#include "main/state/program_state.h"

namespace hub {

/// Writes the norms of every alternative of every exercise. False, after a message, when the file cannot be created.
bool writeNormsBooklet(ProgramState& state, const std::string& path);

}  // namespace hub
