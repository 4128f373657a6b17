#pragma once

#include <string>
#include <string_view>

#include "platform/printer.h"

/// Where reports and other texts for reading go.
namespace hub {

struct ProgramState;

/// "COM1:" to "COM9:" and "LPT1:" to "LPT9:", which all stand for the default printer.
bool IsPortName(std::string_view name);
/// The report pattern of the settings with `fileName` for its "*"; the bare name when reports are printed.
std::string outputFile(const ProgramState& state, const std::string& fileName);
/// Where reports go that are not printed, with its closing separator: the folder of the report pattern, or "R" in the
/// results folder when the pattern names a printer.
std::string reportsFolder(const ProgramState& state);
/// Prints on the default printer. Where there is none, the printout goes to a PDF file in the reports folder whose name
/// begins with `fileName`, and a message says where. Returns whether it was printed; a failure is reported and logged.
bool printDocument(ProgramState& state, const platform::LineDocument& document, const std::string& fileName);

}  // namespace hub
