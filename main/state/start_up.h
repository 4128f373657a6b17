#pragma once

#include "main/state/program_state.h"

namespace hub {

/// Fills the state from the installation and hands the default person on. A missing file ends the program.
void loadInstallation(ProgramState& state);

}  // namespace hub
