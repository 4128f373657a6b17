#include "platform/qt/input_feed.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <map>

#include "platform/clock.h"
#include "platform/event_loop.h"
#include "platform/qt/auto_repeat.h"
#include "platform/qt/keys.h"
#include "platform/screen.h"
#include "platform/task_keys.h"

namespace platform::qt {
namespace {

using Kind = RawInput::Kind;

MouseButton toButton(Qt::MouseButton button) {
    if (button == Qt::LeftButton) return MouseButton::Left;
    if (button == Qt::RightButton) return MouseButton::Right;
    return button == Qt::NoButton ? MouseButton::None : MouseButton::Middle;
}

/// The character of a key, if it has one. Combinations with Ctrl or Alt are commands.
std::u32string typedText(const QKeyEvent& event, int key) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return {};
    if (key == key::backspace || key == key::tab || key == key::enter || key == key::escape) {
        return {static_cast<char32_t>(key)};
    }
    std::u32string text = event.text().toStdU32String();
    std::erase_if(text, [](char32_t character) { return character < U' ' || character == 127; });
    return text;
}

class InputFeed : public QObject {
public:
    explicit InputFeed(QWidget& window) : QObject(&window), window_(*window.windowHandle()) {}

private:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::InputMethod) return composed(*receiver, static_cast<QInputMethodEvent&>(*event));
        if (receiver != &window_) return false;
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                return keyboard(static_cast<QKeyEvent&>(*event));
            case QEvent::MouseButtonPress:
                return mouse(Kind::MouseDown, *event);
            case QEvent::MouseButtonDblClick:
                return mouse(Kind::DoubleClick, *event);
            case QEvent::MouseButtonRelease:
                return mouse(Kind::MouseUp, *event);
            case QEvent::MouseMove:
                return mouse(Kind::MouseMove, *event);
            case QEvent::Wheel:
                return mouse(Kind::Wheel, *event);
            case QEvent::ContextMenu:
                return true;
            case QEvent::Close:
                event->ignore();
                queue({.kind = Kind::CloseRequest, .time = now()});
                return true;
            case QEvent::FocusOut:
                queue({.kind = Kind::FocusLost, .time = now()});
                return false;
            case QEvent::Expose:
                takeKeyboard();
                return false;
            default:
                return false;
        }
    }

    void takeKeyboard() {
        if (!window_.isExposed() || std::exchange(wasExposed_, true)) return;
        window_.requestActivate();
        if (AreTaskKeysDisabled()) grabKeyboard(20);
    }

    /// The grab fails while the key that started us is still held in a menu or by the window manager.
    void grabKeyboard(int triesLeft) {
        if (window_.setKeyboardGrabEnabled(true) || triesLeft == 0) return;
        QTimer::singleShot(100, this, [this, triesLeft] { grabKeyboard(triesLeft - 1); });
    }

    bool keyboard(const QKeyEvent& event) {
        if (event.type() == QEvent::KeyPress) {
            const int key = keysDown_[event.nativeScanCode()] = virtualKey(event);
            queue({.kind = Kind::KeyDown, .key = key, .text = typedText(event, key)}, event);
        } else if (!event.isAutoRepeat()) {
            // Letting go of Shift first changes what the key would give, but not which key it is.
            const auto down = keysDown_.extract(event.nativeScanCode());
            if (down) queue({.kind = Kind::KeyUp, .key = down.mapped()}, event);
        }
        return true;
    }

    bool composed(QObject& receiver, const QInputMethodEvent& event) {
        if (event.commitString().isEmpty()) return false;
        queue({.kind = Kind::Text, .text = event.commitString().toStdU32String(), .time = now()});
        QInputMethodEvent endOfComposition;
        QCoreApplication::sendEvent(&receiver, &endOfComposition);
        return true;
    }

    bool mouse(Kind kind, const QEvent& plain) {
        const auto& event = static_cast<const QSinglePointEvent&>(plain);
        const QPoint seen = event.position().toPoint();
        Screen& screen = Screen::instance();
        if (kind == Kind::MouseMove && screen.isEchoOfWarp({seen.x(), seen.y()})) return true;
        queue({.kind = kind,
               .position = screen.trackPointer({seen.x(), seen.y()}),
               .button = toButton(event.button()),
               .wheelDelta = kind == Kind::Wheel ? static_cast<const QWheelEvent&>(plain).angleDelta().y() : 0},
              event);
        return true;
    }

    /// While a handler is busy, input waits unread. The display's own time stamp then tells for how long.
    double arrivalTime(const QInputEvent& event) {
        constexpr double stampResolution = 0.002;
        constexpr double longestCredibleWait = 5;
        const double read = now();
        const double offset = read - static_cast<double>(event.timestamp()) / 1000;
        if (offset < stampOffset_ || offset > stampOffset_ + longestCredibleWait) stampOffset_ = offset;
        const double waited = offset - stampOffset_;
        return waited > stampResolution ? read - waited : read;
    }

    void queue(RawInput input, const QInputEvent& event) {
        input.held = toModifiers(event.modifiers());
        input.time = arrivalTime(event);
        queue(std::move(input));
    }

    static void queue(RawInput input) { EventLoop::instance().queue(std::move(input)); }

    QWindow& window_;
    std::map<quint32, int> keysDown_;
    /// A local display stamps its events with our own monotonic clock; any other shows its offset at the first event.
    double stampOffset_ = 0;
    bool wasExposed_ = false;
};

}  // namespace

void feedInputFrom(QWidget& window) {
    repeatKeysWithoutReleases();
    QCoreApplication::instance()->installEventFilter(new InputFeed(window));
}

}  // namespace platform::qt
