#pragma once

#include <string>
#include <string_view>

#include "main/state/program_state.h"

namespace hub {

/// Both end the program when they fail.
void ReadVvor(ProgramState& state);
void WriteVvor(ProgramState& state);

/// Ends the fixed parameters of a series, if there are any.
void RestoreRunSettings(ProgramState& state);

/// The trimmed name inside the folder, unless it names a folder of its own.
std::string DataFilePath(const ProgramState& state, formats::Path folder, std::string_view name);

}  // namespace hub
