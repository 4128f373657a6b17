#pragma once

#include <string>

namespace hub {

struct ProgramState;

enum class HistoryScope { Shared, Personal };

/// The value history of the current alternative's exercise.
std::string valueHistoryFile(const ProgramState& state, HistoryScope scope);
/// Adds the last run's main value. A failure is reported and logged.
void AppendValueHistoryLine(ProgramState& state, HistoryScope scope);

}  // namespace hub
