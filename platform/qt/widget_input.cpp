#include "platform/qt/widget_input.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

#include "platform/qt/keys.h"

namespace platform::qt {
namespace {

using Kind = RawInput::Kind;

/// The part of a widget, such as its scroll bar, that a drag began on.
QPointer<QWidget> draggedPart;

QEvent::Type mouseEventType(Kind kind) {
    if (kind == Kind::MouseDown) return QEvent::MouseButtonPress;
    if (kind == Kind::DoubleClick) return QEvent::MouseButtonDblClick;
    return kind == Kind::MouseUp ? QEvent::MouseButtonRelease : QEvent::MouseMove;
}

}  // namespace

void sendKey(QWidget* widget, int key, Modifiers held) {
    if (!widget) return;
    QKeyEvent event(QEvent::KeyPress, toQtKey(key), toQtModifiers(held));
    QCoreApplication::sendEvent(widget, &event);
}

void sendCharacter(QWidget* widget, char32_t character) {
    if (!widget) return;
    QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1));
    QCoreApplication::sendEvent(widget, &event);
}

void sendMouse(QWidget* widget, const RawInput& input) {
    if (!widget) return;
    const QPoint inWindow(input.position.x, input.position.y);
    if (input.kind != Kind::MouseMove && input.kind != Kind::MouseUp) {
        QWidget* part = widget->childAt(widget->mapFrom(widget->window(), inWindow));
        draggedPart = part ? part : widget;
    }
    if (!draggedPart) return;
    const QPointF local = draggedPart->mapFrom(widget->window(), inWindow);
    const QPointF global = widget->window()->mapToGlobal(inWindow);

    if (input.kind == Kind::Wheel) {
        QWheelEvent event(local, global, {}, {0, input.wheelDelta}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(draggedPart, &event);
        return;
    }
    QMouseEvent event(mouseEventType(input.kind), local, inWindow, global,
                      input.kind == Kind::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      input.kind == Kind::MouseUp ? Qt::NoButton : Qt::LeftButton, toQtModifiers(input.held));
    QCoreApplication::sendEvent(draggedPart, &event);
}

std::u32string clipboardText() {
    std::u32string text = QGuiApplication::clipboard()->text().simplified().toStdU32String();
    std::erase_if(text, [](char32_t character) { return character < U' '; });
    return text;
}

}  // namespace platform::qt
