#include "platform/help_viewer.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "base/path.h"
#include "platform/qt/application.h"
#include "platform/qt/image.h"

namespace platform {
namespace {

constexpr char windowName[] = "helpViewer";

/// The buttons have pictures only: the viewer does not know the user's language.
QToolBar* createNavigation(QTextBrowser* browser) {
    auto* bar = new QToolBar;
    const auto add = [&](QStyle::StandardPixmap picture, auto action) {
        return bar->addAction(bar->style()->standardIcon(picture), {}, browser, action);
    };
    QAction* back = add(QStyle::SP_ArrowBack, &QTextBrowser::backward);
    QAction* forward = add(QStyle::SP_ArrowForward, &QTextBrowser::forward);
    add(QStyle::SP_ArrowUp, [browser] { browser->verticalScrollBar()->setValue(0); });
    back->setEnabled(false);
    forward->setEnabled(false);
    QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QObject::connect(browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    return bar;
}

QWidget* createWindow(QWidget* owner) {
    auto* window = new QDialog(owner);
    window->setObjectName(windowName);
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* browser = new QTextBrowser;
    browser->setFont(qt::toQFont({.pointSize = 12}));
    browser->document()->setDocumentMargin(16);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(createNavigation(browser));
    layout->addWidget(browser);
    window->resize(QSize(760, 680).boundedTo(window->screen()->availableSize() * 0.9));
    browser->setFocus();
    return window;
}

QWidget* openWindowOf(const QWidget* owner) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == windowName && window->parentWidget() == owner && window->isVisible()) return window;
    }
    return nullptr;
}

}  // namespace

bool showHelp(QWidget* owner, std::string_view path, std::string_view topic) {
    if (!base::fileExists(path)) return false;
    qt::awaitFonts();
    QWidget* window = openWindowOf(owner);
    if (!window) window = createWindow(owner);
    // An anchor can only be found once the text has been laid out at the window's size.
    window->show();

    QUrl address = QUrl::fromLocalFile(QFileInfo(qt::toQString(base::resolvePath(path))).absoluteFilePath());
    if (!topic.empty()) address.setFragment(qt::toQString(topic));
    auto* browser = window->findChild<QTextBrowser*>();
    browser->verticalScrollBar()->setValue(0);
    browser->setSource(address, QTextDocument::HtmlResource);
    window->setWindowTitle(browser->documentTitle());
    window->raise();
    window->activateWindow();
    return true;
}

}  // namespace platform
