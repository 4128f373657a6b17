#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "main/state/host.h"

namespace hub {

/// Starts real processes, and serves the windows' events while it waits for one.
class SystemProcessRunner : public ProcessRunner {
public:
    int runAndWait(const platform::Command& command) override;
    void start(const platform::Command& command) override { platform::startProcess(command); }
};

/// The host on a real desktop: message boxes, and dialogs that take no input while a child runs.
class WindowHost : public Host {
public:
    explicit WindowHost(ProcessRunner& runner) : runner_(runner) {}

    /// From now on the window owns the message boxes, and hears when a child starts and ends.
    void attach(QWidget* window, std::function<void()> onChildChanged);
    /// The program that is being waited for.
    const std::optional<platform::Command>& child() const { return child_; }

    int runAndWait(const platform::Command& command) override;
    void start(const platform::Command& command) override { runner_.start(command); }
    void showMessage(const std::string& text, const std::string& caption) override;
    void abort(int exitCode) override;

private:
    void setChild(std::optional<platform::Command> child);

    ProcessRunner& runner_;
    QPointer<QWidget> window_;
    std::function<void()> onChildChanged_;
    std::optional<platform::Command> child_;
};

}  // namespace hub
