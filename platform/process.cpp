#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "base/error.h"
#include "base/path.h"

namespace platform {
namespace {

/// The host path of the command's program, as the child will find it from any working folder.
std::string findProgram(const Command& command) {
    const std::string& name = command.program;
    // Where the working folder is gone, the path stays as it is, and the start says what is missing.
    const auto located = [](const std::string& path) {
        std::error_code unknown;
        const std::filesystem::path full = std::filesystem::absolute(base::resolvePath(path), unknown);
        return unknown ? base::resolvePath(path) : full.string();
    };
    if (name.empty()) return name;
    const std::string nearby = base::isFullPath(name) ? name : base::joinPath(command.workingFolder, name);
    if (base::fileExists(nearby) || base::fileNameOf(name) != name) return located(nearby);

    const char* variable = std::getenv("PATH");
    for (std::string_view folders = variable ? variable : ""; !folders.empty();) {
        const std::string_view folder = folders.substr(0, folders.find(':'));
        const std::string candidate = base::joinPath(folder, name);
        if (base::fileExists(candidate)) return located(candidate);
        folders.remove_prefix(std::min(folder.size() + 1, folders.size()));
    }
    return located(nearby);
}

std::vector<std::string> environmentOf(const Command& command) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) entries.emplace_back(*entry);
    for (const std::string& own : command.environment) {
        const std::string name = own.substr(0, own.find('=')) + '=';
        std::erase_if(entries, [&](const std::string& entry) { return entry.starts_with(name); });
        entries.push_back(own);
    }
    return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

base::ErrorCode codeOf(int systemError) {
    switch (systemError) {
        case ENOENT:
            return base::ErrorCode::FileNotFound;
        case ENOTDIR:
            return base::ErrorCode::PathNotFound;
        case EACCES:
            return base::ErrorCode::PermissionDenied;
        case ENOEXEC:
            return base::ErrorCode::InvalidFileFormat;
        default:
            return base::ErrorCode::PathAccess;
    }
}

}  // namespace

Process::Process(const Command& command) {
    const std::string program = findProgram(command);
    const std::string folder = base::resolvePath(command.workingFolder);
    std::vector<std::string> arguments = command.arguments;
    arguments.insert(arguments.begin(), program);
    std::vector<std::string> environment = environmentOf(command);

    // A pipe, not a file: its cause must reach the user even when the disk is full.
    int pipe[2] = {-1, -1};
    if (command.errorOutput) {
        if (pipe2(pipe, O_CLOEXEC) != 0) throw base::Error(codeOf(errno), command.program, errno);
        fcntl(pipe[0], F_SETFL, O_NONBLOCK);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (command.errorOutput) posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    // A child that outlives this program must not keep its locks and tables open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (!command.workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const int failure = posix_spawn(&id_, program.c_str(), &actions, nullptr, pointersTo(arguments).data(),
                                    pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (command.errorOutput) {
        close(pipe[1]);
        errors_ = pipe[0];
        errorOutput_ = command.errorOutput;
    }
    if (failure != 0) {
        if (errors_ >= 0) close(errors_);
        throw base::Error(codeOf(failure), command.program, failure);
    }
}

Process::~Process() {
    if (errors_ >= 0) close(errors_);
    // Someone has to collect the child when it ends, or it stays in the process table.
    if (running()) std::thread([child = id_] { waitpid(child, nullptr, 0); }).detach();
}

void Process::drain() {
    if (errors_ < 0) return;
    char buffer[4096];
    for (;;) {
        const ssize_t read = ::read(errors_, buffer, sizeof buffer);
        if (read > 0) {
            errorOutput_(std::string_view(buffer, static_cast<size_t>(read)));
        } else if (read == 0) {
            // Nothing more can come.
            close(errors_);
            errors_ = -1;
            return;
        } else if (errno != EINTR) {
            return;
        }
    }
}

void Process::collect(int options) {
    if (exitCode_) return;
    drain();
    int status = 0;
    const pid_t result = waitpid(id_, &status, options);
    if (result == id_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else if (result < 0 && errno != EINTR) {
        // The child is gone and the system has kept no code: waiting on would never end.
        exitCode_ = -1;
    }
    if (!exitCode_) return;
    // What it wrote last; a program that it left running may still hold the pipe, and is not waited for.
    drain();
    if (errors_ >= 0) close(errors_);
    errors_ = -1;
}

bool Process::running() {
    collect(WNOHANG);
    return !exitCode_;
}

int Process::wait() {
    // A child that fills the pipe waits until it is read.
    while (errors_ >= 0 && running()) {
        pollfd readable{.fd = errors_, .events = POLLIN, .revents = 0};
        poll(&readable, 1, 10);
    }
    while (!exitCode_) collect(0);
    return *exitCode_;
}

int Process::wait(const std::function<void()>& meanwhile) {
    while (running()) {
        meanwhile();
        if (errors_ >= 0) {
            pollfd readable{.fd = errors_, .events = POLLIN, .revents = 0};
            poll(&readable, 1, 10);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return *exitCode_;
}

void Process::terminate() {
    if (running()) kill(id_, SIGTERM);
}

void startProcess(const Command& command) {
    const Process child(command);
}

Command commandOfWords(const std::string& line) {
    std::vector<std::string> words(1);
    bool quoted = false;
    for (const char character : line) {
        if (character == '"') {
            quoted = !quoted;
        } else if (character == ' ' && !quoted) {
            words.emplace_back();
        } else {
            words.back() += character;
        }
    }
    std::erase(words, "");
    if (words.empty()) return {};
    return {.program = words.front(), .arguments = {words.begin() + 1, words.end()}};
}

Command parseCommand(const std::string& line, const std::string& programsFolder) {
    // A path with blanks needs no quotes as long as nothing follows it.
    if (base::fileExists(line)) return {.program = line};
    Command command = commandOfWords(line);
    const std::string ownProgram = base::joinPath(programsFolder, command.program);
    if (base::isPlainName(command.program) && base::fileExists(ownProgram)) command.program = ownProgram;
    return command;
}

namespace {

bool isOwnEditor(const Command& command, const std::string& programsFolder) {
    std::error_code ignored;
    return std::filesystem::equivalent(base::resolvePath(command.program),
                                       base::resolvePath(base::joinPath(programsFolder, "SCRIBE.EXE")), ignored);
}

}  // namespace

Command editorCommand(const std::string& file, const std::string& editorLine, const std::string& programsFolder,
                      const std::string& settingsFolder) {
    Command command = parseCommand(editorLine, programsFolder);
    // The editor may be any program, so it gets the host's spelling, and never one that looks like an option.
    const std::string path = base::resolvePath(file);
    command.arguments.push_back(path.starts_with('-') ? "./" + path : path);
    // Only the suite's own editor knows what a second argument means; any other gets the file alone.
    if (!settingsFolder.empty() && isOwnEditor(command, programsFolder))
        command.arguments.push_back(base::resolvePath(settingsFolder));
    return command;
}

Command editorAloneCommand(const std::string& editorLine, const std::string& programsFolder,
                           const std::string& settingsFolder) {
    Command command = parseCommand(editorLine, programsFolder);
    if (!settingsFolder.empty() && isOwnEditor(command, programsFolder))
        command.arguments.insert(command.arguments.end(), {"", base::resolvePath(settingsFolder)});
    return command;
}

}  // namespace platform
