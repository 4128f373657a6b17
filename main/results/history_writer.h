#pragma once

#include <string>

namespace hub {

struct ProgramState;

enum class HistoryScope { Shared, Personal };

/// The value history of the current alternative's exercise.
std::string valueHistoryFile(const ProgramState& state, HistoryScope scope);
/// The line of the last run's main value, without its line end.
std::string valueHistoryText(const ProgramState& state);
/// Adds the last run's main value. A failure is reported and logged, and the line waits aside for its file.
void AppendValueHistoryLine(ProgramState& state, HistoryScope scope);

}  // namespace hub
