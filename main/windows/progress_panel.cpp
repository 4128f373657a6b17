#include "main/windows/progress_panel.h"

#include "platform/qt/image.h"

namespace hub {

ProgressPanel::ProgressPanel(QWidget* window) : QLabel(window) {
    setFrameStyle(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setMargin(8);
    if (window) setGeometry((window->width() - 500) / 2, window->height() / 5, 500, 100);
}

void ProgressPanel::tell(const std::string& text) {
    setText(platform::qt::toQString(text));
    resize(width(), std::max(height(), heightForWidth(width())));
    show();
    repaint();
}

}  // namespace hub
