#pragma once

#include <QSize>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

class QWidget;

// Faults of layout in the windows of the programs built on Qt Widgets, looked for on whatever they show: text that
// does not fit the room its widget gives it, as the widget wraps or elides it, an entry of a list that its cell cuts
// or that lies beyond the list's width, widgets that cover a sibling or reach out of their parent, and windows larger
// than the screen.

namespace test {

/// The screens that every window must fit: a large one, a common laptop's and the smallest the programs support.
inline constexpr std::array<QSize, 3> testScreens{QSize(1920, 1080), QSize(1366, 768), QSize(1024, 768)};

class WidgetChecks {
public:
    /// `program` names the findings; `screen` is the size that every window must fit, or with no size, that of the
    /// screen the window is on.
    WidgetChecks(std::string program, QSize screen = {});

    /// Looks at a window, dialog or menu as it is now. An editable field's text is judged only at the window's first
    /// look, before a user has typed into it.
    void look(const QWidget& window);
    /// One line for each fault, as it was first seen: program, window, widget and text.
    std::vector<std::string> faults() const;

private:
    void fault(const QWidget& window, const QWidget& widget, const std::string& text, const std::string& what);
    void lookAt(const QWidget& window, const QWidget& widget, bool first);

    std::string program_;
    QSize screen_;
    std::set<const QWidget*> seen_;
    std::map<std::string, std::string> faults_;
};

}  // namespace test
