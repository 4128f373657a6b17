#include "main/runner/processes.h"

#include <algorithm>

#include "base/path.h"
#include "base/text.h"
#include "main/state/messages.h"

namespace hub {

namespace {

using formats::Path;

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> found(1);
    bool quoted = false;
    for (const char character : line) {
        if (character == '"') {
            quoted = !quoted;
        } else if (character == ' ' && !quoted) {
            found.emplace_back();
        } else {
            found.back() += character;
        }
    }
    std::erase(found, "");
    return found;
}

Command commandOfWords(const std::vector<std::string>& words) {
    if (words.empty()) return {};
    return {.program = words.front(), .arguments = {words.begin() + 1, words.end()}};
}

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
    // A path with blanks needs no quotes as long as nothing follows it.
    if (base::fileExists(line)) return {.program = line};
    Command command = commandOfWords(words(line));
    const std::string ownProgram = state.settings.file(Path::Programs, command.program);
    if (base::isPlainName(command.program) && base::fileExists(ownProgram)) command.program = ownProgram;
    return command;
}

Command editorCommand(const ProgramState& state, const std::string& file, const std::string& editor) {
    Command command = parseCommand(state, editor.empty() ? state.settings.path(Path::Editor) : editor);
    // The editor may be any program, so it gets the host's spelling, and never one that looks like an option.
    const std::string path = base::resolvePath(file);
    command.arguments.push_back(path.starts_with('-') ? "./" + path : path);
    return command;
}

Command BuildAddOnCommand(const ProgramState& state, const AddOn& addOn) {
    const size_t comma = addOn.entry.find(',');
    const std::string line = comma == std::string::npos ? addOn.entry : addOn.entry.substr(comma + 1);
    Command command;
    if (const size_t slash = line.find('/'); slash != std::string::npos) {
        command = commandOfWords(words(line.substr(0, std::max<size_t>(slash, 1) - 1)));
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
