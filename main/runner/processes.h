#pragma once

#include <optional>
#include <string>
#include <vector>

#include "main/state/program_state.h"

/// Starting other programs. One that cannot be started is reported and logged here.
namespace hub {

using platform::Command;

/// A program of the suite's own folder, such as "SPEEDCAL.EXE".
Command suiteCommand(const ProgramState& state, const std::string& program, std::vector<std::string> arguments = {});
/// A command as a user wrote it: its words, of which those in double quotes may hold blanks.
Command parseCommand(const ProgramState& state, const std::string& line);
/// Opens `file` in `editor`, by default the editor of the settings. The suite's own editor is also handed the folder
/// of the settings this program works with, when its command line named one.
Command editorCommand(const ProgramState& state, const std::string& file, const std::string& editor = {});
/// The editor of the settings without a file, told that folder as well.
Command editorAloneCommand(const ProgramState& state);
Command BuildAddOnCommand(const ProgramState& state, const AddOn& addOn);
/// For messages.
std::string commandText(const Command& command);

/// The exit code, or nothing when the program could not be started.
std::optional<int> runForExitCode(ProgramState& state, const Command& command);
/// False when the program could not be started.
bool RunProcessAndWait(ProgramState& state, const Command& command);
bool StartProcess(ProgramState& state, const Command& command);

}  // namespace hub
