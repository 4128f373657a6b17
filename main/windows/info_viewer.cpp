#include "main/windows/info_viewer.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPlainTextEdit>
#include <QScreen>

#include "main/windows/screen_layout.h"
#include "platform/qt/image.h"

namespace hub {

InfoViewer::InfoViewer(QWidget* owner, const formats::VvorSettings& settings)
    : QWidget(owner, Qt::Tool | Qt::WindowDoesNotAcceptFocus), text_(new QPlainTextEdit) {
    const ScreenLayout layout(settings);
    setAttribute(Qt::WA_ShowWithoutActivating);
    text_->setPalette(paletteOn(formats::white));
    text_->setFont(layout.font(14));
    text_->setReadOnly(true);
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setFrameStyle(QFrame::NoFrame);
    text_->document()->setDocumentMargin(layout.y(5));
    text_->viewport()->installEventFilter(this);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(text_);

    const QRect room = homeScreen().availableGeometry();
    home_.setSize(layout.size(400, 140));
    home_.moveBottomLeft(room.bottomLeft() + QPoint(room.width() / 100, -room.height() / 100));
}

void InfoViewer::display(const InfoText& info) {
    setWindowTitle(platform::qt::toQString(info.title));
    text_->setPlainText(platform::qt::toQString(info.text));
    if (isVisible()) return;
    setGeometry(std::exchange(placed_, true) ? geometry() : home_);
    show();
}

/// The title bar belongs to the window manager, so it is a double click on the text that sends the viewer home.
bool InfoViewer::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick) return false;
    setGeometry(home_);
    return true;
}

}  // namespace hub
