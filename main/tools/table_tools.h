#pragma once

#include <optional>
#include <string>

#include "main/state/program_state.h"

/// The outside programs that work on the result tables. They get their parameters through the table "_.DBF".
namespace hub {

struct BrowserRequest {
    /// Without its extension.
    std::string table;
    /// -1 stands for the last.
    int firstRecord = -1;
    bool readOnly = true;
    /// The browser's last switch, off only for the alternatives table.
    bool resultView = true;
};

/// Writes the browser's parameters. Nothing, after a message, when that fails.
std::optional<platform::Command> RunBrowser(ProgramState& state, const BrowserRequest& request);

void runCharter(ProgramState& state);

/// Moves a person's table records out ("E") or in ("I").
void RunPorter(ProgramState& state, const std::string& mode, const std::string& personFile, const std::string& oldCode,
               const std::string& newCode, const std::string& folder);
void deleteResultData(ProgramState& state);
void compileResultData(ProgramState& state);

void runIndications(ProgramState& state);
/// The current version writes the text to `outputFile`; the older one takes none. True when the text was written.
bool writeIndicationText(ProgramState& state, const std::string& outputFile);

}  // namespace hub
