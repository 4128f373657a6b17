#pragma once

#include <string>
#include <string_view>

#include "formats/vvor.h"
#include "platform/printer.h"

/// Where reports and other texts for reading go.
namespace hub {

struct ProgramState;

/// "COM1:" to "COM9:" and "LPT1:" to "LPT9:", which all stand for the default printer.
inline bool IsPortName(std::string_view name) {
    return formats::isPortName(name);
}
/// The report pattern of the settings with `fileName` for its "*"; the bare name when reports are printed.
std::string outputFile(const ProgramState& state, const std::string& fileName);
/// Prints on the default printer. Where there is none, the printout goes to a PDF file in the reports folder whose name
/// begins with `fileName` (never replacing an earlier one), and a message says where. Returns whether it was printed; a
/// failure is reported and logged.
bool printDocument(ProgramState& state, const platform::LineDocument& document, const std::string& fileName);

}  // namespace hub
