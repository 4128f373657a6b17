#pragma once

#include <string>
#include <vector>

namespace hub {

struct ProgramState;
struct ResultDefinition;

/// The report of the last run; `target` is what it names as its destination.
std::vector<std::string> BuildRunReport(ProgramState& state, const ResultDefinition& definition,
                                        const std::string& target);
/// The report for the printer, and the same report for the report file `path` that it goes to when it cannot be
/// printed, built once.
struct PrinterReport {
    std::vector<std::string> printed;
    std::vector<std::string> filed;
};
PrinterReport BuildPrinterReport(ProgramState& state, const ResultDefinition& definition, const std::string& path);
/// Appends the report to the person's report file, or prints it when the settings name a port.
void OutputReport(ProgramState& state, const ResultDefinition& definition);

}  // namespace hub
