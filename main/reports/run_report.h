#pragma once

#include <string>
#include <vector>

namespace hub {

struct ProgramState;
struct ResultDefinition;

/// The report of the last run; `target` is what it names as its destination.
std::vector<std::string> BuildRunReport(ProgramState& state, const ResultDefinition& definition,
                                        const std::string& target);
/// Appends the report to the person's report file, or prints it when the settings name a port.
void OutputReport(ProgramState& state, const ResultDefinition& definition);

}  // namespace hub
