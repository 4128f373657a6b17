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
/// A failure is reported and logged.
void printDocument(ProgramState& state, const platform::LineDocument& document);

}  // namespace hub
