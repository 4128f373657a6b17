#include "main/windows/window_host.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

#include "main/state/messages.h"
#include "main/windows/screen_layout.h"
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

namespace {

/// A word wider than any message box, such as a path with a long file name, would be cut off at the box's edge: it may
/// break anywhere, at marks that take no room, so that it is shown whole over as many lines as it needs.
QString breakingLongWords(const QString& text, const QFontMetrics& metrics, int widest) {
    constexpr QChar mayBreak(0x200B);
    QString broken;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace()) ++end;
        const QString word = text.mid(start, end - start);
        if (metrics.horizontalAdvance(word) <= widest) {
            broken += word;
        } else {
            for (qsizetype i = 0; i < word.size(); ++i) {
                broken += word[i];
                if (i + 1 < word.size() && !word[i].isHighSurrogate()) broken += mayBreak;
            }
        }
        for (start = end; start < text.size() && text[start].isSpace(); ++start) broken += text[start];
    }
    return broken;
}

/// A message that lists many long paths can be taller than the screen, which would put its OK button out of reach.
/// It then grows wider, up to three quarters of the screen, and where even that is too tall its text scrolls, in a
/// box that leaves room for the button and the window's frame.
void fitToScreen(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!label || !grid) return;
    const QRect screen = homeScreen().availableGeometry();
    // As wide as the toolkit lets a long message grow by itself.
    const int usual = std::min(screen.width() / 2, 500);
    // The toolkit holds a message box within 1000 pixels; what is left of them takes the margins and a scroll bar.
    const int widest = std::max(usual, std::min(screen.width() * 3 / 4, 1000) - 100);
    const int room = screen.height() - 12 * label->fontMetrics().height();
    label->setText(breakingLongWords(label->text(), label->fontMetrics(), widest));
    label->setWordWrap(true);
    if (label->heightForWidth(usual) <= room) return;
    for (int width = usual; width <= widest; width += std::max(1, (widest - usual) / 8)) {
        if (label->heightForWidth(width) > room) continue;
        label->setMinimumWidth(width);
        return;
    }
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* scroll = new QScrollArea(&box);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    // A gap keeps the letters off the scroll bar.
    const int gap = label->fontMetrics().averageCharWidth();
    label->setContentsMargins(0, 0, gap, 0);
    scroll->setWidget(label);
    scroll->setFixedSize(widest + gap + scroll->verticalScrollBar()->sizeHint().width(), room);
    grid->addWidget(scroll, row, column, rows, columns);
}

}  // namespace

void WindowHost::showMessage(const std::string& text, const std::string& caption) {
    QWidget* dialog = QApplication::activeModalWidget();
    QMessageBox box(dialog ? dialog : window_.data());
    // A message without a caption of its own gets the one that the desktop gives it.
    box.setWindowTitle(platform::qt::toQString(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(platform::qt::toQString(text).remove('\r').trimmed());
    fitToScreen(box);
    box.exec();
}

void WindowHost::abort(int exitCode) {
    std::_Exit(exitCode);
}

}  // namespace hub
