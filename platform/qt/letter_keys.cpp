#include "platform/qt/letter_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>
#include <vector>

namespace platform::qt {
namespace {

/// The letter that a caption underlines, in lower case; none where "&&" only stands for "&".
QString underlined(const QString& caption) {
    for (qsizetype at = caption.indexOf('&'); at >= 0 && at + 1 < caption.size(); at = caption.indexOf('&', at + 2)) {
        if (caption[at + 1] != '&') return caption.mid(at + 1, 1).toLower();
    }
    return {};
}

/// What a letter can reach: a button, or a label that leads to its field.
struct Target {
    QWidget* widget = nullptr;
    QAbstractButton* button = nullptr;
};

std::vector<Target> targetsOf(QWidget& window, const QString& letter) {
    std::vector<Target> targets;
    const auto usable = [&](const QWidget* widget) {
        return widget->isVisible() && widget->isEnabled() && widget->window() == &window;
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!usable(widget)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (underlined(button->text()) == letter) targets.push_back({button, button});
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->buddy() && usable(label->buddy()) && underlined(label->text()) == letter)
                targets.push_back({label->buddy(), nullptr});
        }
    }
    return targets;
}

/// A key reaches the window only when the control in focus has not taken it.
class LetterAnswers : public QObject {
public:
    explicit LetterAnswers(QWidget& window) : QObject(&window), window_(window) { setObjectName(name); }

    static constexpr const char* name = "velmora_letter_answers";

    bool eventFilter(QObject* object, QEvent* event) override {
        if (object != &window_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return false;
        const QString letter = key->text().toLower();
        if (letter.size() != 1 || !letter[0].isLetterOrNumber()) return false;
        const std::vector<Target> targets = targetsOf(window_, letter);
        if (targets.empty()) return false;
        if (targets.size() == 1 && targets.front().button) {
            targets.front().button->setFocus(Qt::ShortcutFocusReason);
            targets.front().button->click();
            return true;
        }
        // Several: the next after the one in focus.
        size_t next = 0;
        for (size_t i = 0; i < targets.size(); ++i) {
            if (window_.focusWidget() == targets[i].widget) next = (i + 1) % targets.size();
        }
        targets[next].widget->setFocus(Qt::ShortcutFocusReason);
        return true;
    }

private:
    QWidget& window_;
};

}  // namespace

void answerLettersAlone(QWidget& window) {
    if (window.findChild<QObject*>(LetterAnswers::name, Qt::FindDirectChildrenOnly)) return;
    window.installEventFilter(new LetterAnswers(window));
}

}  // namespace platform::qt
