#include "main/windows/window_host.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <cstdlib>

#include "main/state/messages.h"
#include "main/windows/screen_layout.h"
#include "platform/qt/fitted_message.h"
#include "platform/qt/image.h"

namespace hub {

int SystemProcessRunner::runAndWait(const platform::Command& command) {
    return platform::Process(command).wait([] { QCoreApplication::processEvents(); });
}

void WindowHost::attach(QWidget* window, std::function<void()> onChildChanged) {
    window_ = window;
    onChildChanged_ = std::move(onChildChanged);
}

int WindowHost::runAndWait(const platform::Command& command) {
    const QPointer<QWidget> dialog = QApplication::activeModalWidget();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    if (dialog) dialog->setEnabled(false);
    setChild(command);
    const auto afterwards = qScopeGuard([&] {
        setChild(std::nullopt);
        if (dialog) dialog->setEnabled(true);
        if (dialog && focus) focus->setFocus();
    });
    return runner_.runAndWait(command);
}

void WindowHost::setChild(std::optional<platform::Command> child) {
    child_ = std::move(child);
    if (window_) onChildChanged_();
}

void WindowHost::showMessage(const std::string& text, const std::string& caption) {
    QWidget* dialog = QApplication::activeModalWidget();
    QMessageBox box(dialog ? dialog : window_.data());
    // A message without a caption of its own gets the one that the desktop gives it.
    box.setWindowTitle(platform::qt::toQString(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(platform::qt::toQString(text).remove('\r').trimmed());
    platform::qt::fitToScreen(box, homeScreen());
    box.exec();
}

void WindowHost::abort(int exitCode) {
    std::_Exit(exitCode);
}

}  // namespace hub
