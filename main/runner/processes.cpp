#include "main/runner/processes.h"

#include <algorithm>

#include "base/path.h"
#include "base/text.h"
#include "main/state/messages.h"

namespace hub {

namespace {

using formats::Path;

void reportStartFailure(ProgramState& state, const Command& command, const base::Error& error) {
    reportError(state,
                "MAIN:CreateProcess failed: \r\n" + commandText(command) + "\r\n" +
                    formats::systemErrorText(error.systemError()),
                productName);
}

}  // namespace

Command suiteCommand(const ProgramState& state, const std::string& program, std::vector<std::string> arguments) {
    return {.program = state.settings.file(Path::Programs, program), .arguments = std::move(arguments)};
}

Command parseCommand(const ProgramState& state, const std::string& line) {
    return platform::parseCommand(line, state.settings.path(Path::Programs));
}

Command editorCommand(const ProgramState& state, const std::string& file, const std::string& editor) {
    // Working with a data folder of its own, the suite's editor is told that folder: its printouts belong there.
    return platform::editorCommand(file, editor.empty() ? state.settings.path(Path::Editor) : editor,
                                   state.settings.path(Path::Programs), state.vvorDirectory);
}

Command editorAloneCommand(const ProgramState& state) {
    return platform::editorAloneCommand(state.settings.path(Path::Editor), state.settings.path(Path::Programs),
                                        state.vvorDirectory);
}

Command BuildAddOnCommand(const ProgramState& state, const AddOn& addOn) {
    const size_t comma = addOn.entry.find(',');
    const std::string line = comma == std::string::npos ? addOn.entry : addOn.entry.substr(comma + 1);
    Command command;
    if (const size_t slash = line.find('/'); slash != std::string::npos) {
        command = platform::commandOfWords(line.substr(0, std::max<size_t>(slash, 1) - 1));
        command.program = state.settings.file(Path::Programs, command.program);
    } else {
        command = parseCommand(state, line);
    }
    if (base::contains(line, "=")) command.arguments.push_back(state.vvorDirectory);
    return command;
}

std::string commandText(const Command& command) {
    return command.arguments.empty() ? command.program : command.program + ' ' + base::join(command.arguments, " ");
}

std::optional<int> runForExitCode(ProgramState& state, const Command& command) {
    try {
        return state.host.runAndWait(command);
    } catch (const base::Error& error) {
        reportStartFailure(state, command, error);
        return std::nullopt;
    }
}

bool RunProcessAndWait(ProgramState& state, const Command& command) {
    return runForExitCode(state, command).has_value();
}

bool StartProcess(ProgramState& state, const Command& command) {
    try {
        state.host.start(command);
        return true;
    } catch (const base::Error& error) {
        reportStartFailure(state, command, error);
        return false;
    }
}

}  // namespace hub
