#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A program and what to tell it. No shell is involved: each argument arrives as it stands, blanks and all.
struct Command {
    /// A suite path, so "6LORE.EXE" finds the file "6lore". A bare name is looked for in the working folder, then
    /// along PATH.
    std::string program;
    std::vector<std::string> arguments;
    /// Empty for this program's own.
    std::string workingFolder;
    /// "NAME=value" entries that add to or replace those of this program's environment.
    std::vector<std::string> environment;
    /// Receives, piece by piece, what the program writes to its standard error while it is waited for, so that a
    /// failure can be told with its cause. Empty: that goes where this program's own goes.
    std::function<void(std::string_view)> errorOutput;
};

/// A child process. It goes on running when this object is destroyed.
class Process {
public:
    /// Throws base::Error, whose systemError() is the cause, when the program cannot be started.
    explicit Process(const Command& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    int id() const { return id_; }

    /// Does not wait.
    bool running();
    /// Returns the exit code when the child has ended, or 128 plus the number of the signal that ended it.
    int wait();
    /// The same, calling `meanwhile` every 10 ms, which is the place to serve events.
    int wait(const std::function<void()>& meanwhile);
    /// Asks the child to end.
    void terminate();

private:
    void collect(int options);
    /// Hands on what the child has written to its standard error so far.
    void drain();

    int id_ = 0;
    std::optional<int> exitCode_;
    std::function<void(std::string_view)> errorOutput_;
    /// The reading end of the child's standard error, or -1.
    int errors_ = -1;
};

/// Starts a program that runs beside this one. Throws as Process does.
void startProcess(const Command& command);

/// A command as a user wrote it: its words, of which those in double quotes may hold blanks.
Command commandOfWords(const std::string& line);
/// The same, where a whole line that names a file is that program, blanks and all, and a plain program name that
/// `programsFolder` holds is that one.
Command parseCommand(const std::string& line, const std::string& programsFolder);
/// Opens `file` in the editor that `editorLine` names, with the file as its one argument in the host's spelling.
/// The suite's own editor, "scribe" of `programsFolder`, is handed `settingsFolder` after the file when that is not
/// empty: the folder of the settings that the caller works with, so that it prints where the caller prints.
Command editorCommand(const std::string& file, const std::string& editorLine, const std::string& programsFolder,
                      const std::string& settingsFolder = {});
/// The editor that `editorLine` names, without a file. The suite's own editor is handed `settingsFolder` as well,
/// after an empty path, which it takes for a new document.
Command editorAloneCommand(const std::string& editorLine, const std::string& programsFolder,
                           const std::string& settingsFolder = {});

}  // namespace platform
