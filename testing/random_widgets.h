#pragma once

#include <functional>
#include <string>
#include <vector>

class QSize;
class QWidget;

// Random use of a tool built on Qt Widgets: clicks, keys and words on the real widgets of whatever is on top, menus
// and modal dialogs included. The acts come from the event loop, so they go on inside a dialog's own loop.

namespace test {

class WidgetChecks;

/// Starts the toolkit for a test of windows: on the X display that VELMORA_TEST_DISPLAY names, as the tests run on a
/// real display do, or else off-screen on three screens side by side, of 1920 x 1080, 1366 x 768 and 1024 x 768. It
/// has an effect only before the toolkit has started.
void startWidgets();
/// Shows a window on the screen of that size, filling it as a user who maximises a main window does, or at its own
/// size. False, and nothing shown, where there is no such screen, as on a real display of another size.
bool showOnScreen(QWidget& window, QSize size, bool fill = true);

class RandomWidgets {
public:
    /// File dialogs only ever get one of `names`, in `folder`, so that nothing is written outside it; print dialogs
    /// are always cancelled.
    RandomWidgets(QWidget& window, std::string folder, std::vector<std::string> names, int seed);

    /// Acts in place of a random act on a window that chance must not steer, such as one that could reach any
    /// folder of the machine; returns whether it took the act.
    std::function<bool(QWidget& top)> steer = [](QWidget&) { return false; };
    /// When set, looks at each window, dialog and menu before each act on it.
    WidgetChecks* checks = nullptr;

    /// Acts `acts` times, then returns with every menu and dialog that those acts opened closed again.
    void use(int acts);
    /// Closes the window as a user does, answering each question that comes with one of its buttons, until `ended`
    /// holds. False if it never does.
    bool close(const std::function<bool()>& ended);

private:
    struct State;
    void act(State& state);
    void closeOne(State& state);

    QWidget& window_;
    std::string folder_;
    std::vector<std::string> names_;
    unsigned seed_;
};

}  // namespace test
