#include "main/windows/progress_panel.h"

#include <algorithm>
#include <climits>

#include "platform/qt/fitted_message.h"
#include "platform/qt/image.h"

namespace hub {

namespace {

constexpr int usualWidth = 500;

}  // namespace

ProgressPanel::ProgressPanel(QWidget* window) : WrappingLabel(window) {
    setFrameStyle(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setMargin(8);
    if (window) setGeometry((window->width() - usualWidth) / 2, window->height() / 5, usualWidth, 100);
}

void ProgressPanel::tell(const std::string& text) {
    const QString whole = platform::qt::toQString(text);
    const QWidget* window = parentWidget();
    // The path of a file being written may be wider than the panel: it breaks over lines, and where they would
    // reach below the window, the panel grows wider, as far as the window allows.
    const int widest = window ? std::max(usualWidth, window->width() - 40) : usualWidth;
    const int below = window ? window->height() - y() - 20 : INT_MAX;
    const int edges = width() - contentsRect().width() + 2 * margin();
    const int panel =
        platform::qt::widthThatFits(*this, whole, std::max(width(), usualWidth), widest, below, edges).value_or(widest);
    const int left = window ? (window->width() - panel) / 2 : x();
    setGeometry(left, y(), panel, std::max(height(), std::min(heightForWidth(panel), std::max(below, 100))));
    show();
    repaint();
}

}  // namespace hub
