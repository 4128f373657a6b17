#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace test {

/// A child process whose output can be read. It is killed with this object, and when the test dies.
class Child {
public:
    Child(const std::vector<std::string>& command, const std::string& display, const std::string& folder = {});
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    int id() const { return id_; }
    bool running();
    /// The next line of its standard output; empty when it has ended or none comes in time.
    std::string readLine(double limit = 30);
    /// Ends it at once, as a crash would.
    void kill();

private:
    int id_ = 0;
    int output_ = -1;
    bool collected_ = false;
};

/// An X display of its own with a window manager, for runs in real time with real key and mouse events.
class Display {
public:
    explicit Display(platform::Size size = {1024, 768});
    ~Display();

    /// For the DISPLAY variable.
    const std::string& name() const { return name_; }
    std::unique_ptr<Child> start(const std::vector<std::string>& command, const std::string& folder = {}) const;

    /// Runs xdotool, such as {"key", "alt+x"}, and returns the first line that it prints.
    std::string xdotool(std::vector<std::string> arguments) const;
    void click(platform::Point position) const;
    /// The title of the window that has the focus, and the process it belongs to (0 when there is none).
    std::string activeTitle() const;
    int activeProcess() const;

    platform::Canvas screen() const;

private:
    std::string folder_;
    std::string name_;
    std::unique_ptr<Child> server_;
    std::unique_ptr<Child> windowManager_;
};

/// Asks `done` again and again in real time, and says whether it came true.
bool eventually(const std::function<bool()>& done, double limit = 30);

}  // namespace test
