#pragma once

#include <string>

#include "platform/process.h"

namespace hub {

/// Starts other programs. Both functions throw base::Error when the program cannot be started.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    /// Keeps the windows alive until the program has ended, and returns its exit code.
    virtual int runAndWait(const platform::Command& command) = 0;
    virtual void start(const platform::Command& command) = 0;
};

/// What all logic needs of the desktop. Use it through messages.h and processes.h.
class Host : public ProcessRunner {
public:
    /// Returns when the message has been read.
    virtual void showMessage(const std::string& text, const std::string& caption) = 0;
    /// Ends the program on the spot, from any depth of dialogs. It does not return.
    virtual void abort(int exitCode) = 0;
};

}  // namespace hub
