#pragma once

#include <string>

#include "main/state/program_state.h"

namespace hub {

/// What the info viewer shows. When a file is missing, the text says so.
struct InfoText {
    std::string title;
    std::string text;
};

std::string exerciseInfoPath(const ProgramState& state, int exercise);
InfoText exerciseInfo(const ProgramState& state, int exercise);
InfoText alternativeInfo(const ProgramState& state, const Alternative& alternative);

}  // namespace hub
