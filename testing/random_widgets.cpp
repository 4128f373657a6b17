#include "testing/random_widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "base/file.h"
#include "base/random.h"
#include "platform/qt/application.h"
#include "testing/widget_checks.h"

namespace test {

struct RandomWidgets::State {
    base::Random random;
    int actsLeft = 0;
    bool closing = false;
    std::function<bool()> ended;
    QEventLoop loop;
};

RandomWidgets::RandomWidgets(QWidget& window, std::string folder, std::vector<std::string> names, int seed)
    : window_(window), folder_(std::move(folder)), names_(std::move(names)), seed_(static_cast<unsigned>(seed)) {}

void startWidgets() {
    if (const char* display = std::getenv("VELMORA_TEST_DISPLAY"); display && *display) {
        setenv("DISPLAY", display, 1);
        return;
    }
    // A file for each test program: they run side by side, and one was seen to find none where another's stood.
    static const struct ScreensFile {
        std::string path =
            (std::filesystem::temp_directory_path() / ("velmora-test-screens-" + std::to_string(::getpid()) + ".json"))
                .string();
        ~ScreensFile() { std::remove(path.c_str()); }
    } file;
    const std::string& screens = file.path;
    base::writeFile(screens,
                    R"({"screens": [)"
                    R"({"name": "large", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96},)"
                    R"({"name": "laptop", "x": 1920, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96},)"
                    R"({"name": "small", "x": 3286, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96}]})");
    platform::qt::useOffscreen(screens);
}

bool showOnScreen(QWidget& window, QSize size, bool fill) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto screen = std::ranges::find_if(screens, [&](QScreen* one) { return one->geometry().size() == size; });
    if (screen == screens.end()) return false;
    window.move((*screen)->geometry().topLeft());
    if (fill) window.resize(size);
    window.show();
    return true;
}

namespace {

QWidget* topWidget(QWidget& window) {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return &window;
}

bool isPrintDialog(const QWidget& widget) {
    const QString name = widget.metaObject()->className();
    return name.contains("Print") || name.contains("PageSetup");
}

/// A menu's item, as the user clicks it.
void clickMenuItem(QMenu& menu, base::Random& random) {
    const QList<QAction*> actions = menu.actions();
    if (actions.isEmpty() || random.chance(0.1)) return QTest::keyClick(&menu, Qt::Key_Escape);
    QAction* action = actions[random.below(static_cast<int>(actions.size()))];
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
}

}  // namespace

void RandomWidgets::act(State& state) {
    base::Random& random = state.random;
    QWidget* top = topWidget(window_);
    if (checks) checks->look(*top);
    if (steer(*top)) return;
    if (auto* menu = qobject_cast<QMenu*>(top)) return clickMenuItem(*menu, random);
    if (isPrintDialog(*top)) return static_cast<QDialog*>(top)->reject();
    if (auto* files = qobject_cast<QFileDialog*>(top)) {
        if (random.chance(0.4)) return files->reject();
        files->setDirectory(QString::fromStdString(folder_));
        auto* name = files->findChild<QLineEdit*>("fileNameEdit");
        if (!name || names_.empty()) return files->reject();
        // As typing does, the name replaces what the dialog had selected.
        for (auto* view : files->findChildren<QAbstractItemView*>()) view->clearSelection();
        name->setText(QString::fromStdString(random.pick(names_)));
        return QTest::keyClick(name, Qt::Key_Return);
    }

    QList<QWidget*> widgets{top};
    for (QWidget* child : top->findChildren<QWidget*>()) {
        if (child->isVisible() && child->isEnabled() && child->width() > 0 && child->height() > 0)
            widgets.push_back(child);
    }
    QWidget* target = widgets[random.below(static_cast<int>(widgets.size()))];
    if (auto* bar = top->findChild<QMenuBar*>(); bar && bar->isVisible() && random.chance(0.1)) {
        const QList<QAction*> menus = bar->actions();
        if (!menus.isEmpty()) {
            QAction* menu = menus[random.below(static_cast<int>(menus.size()))];
            return QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu).center());
        }
    }
    // Buttons are where things happen: they get a share of their own.
    QList<QAbstractButton*> buttons;
    for (QWidget* widget : widgets) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) buttons.push_back(button);
    }
    if (!buttons.isEmpty() && random.chance(0.25)) {
        QAbstractButton* button = buttons[random.below(static_cast<int>(buttons.size()))];
        return QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    const QPoint point(random.below(std::max(target->width(), 1)), random.below(std::max(target->height(), 1)));
    const int percent = random.below(100);
    if (percent < 35) return QTest::mouseClick(target, Qt::LeftButton, {}, point);
    if (percent < 42) return QTest::mouseDClick(target, Qt::LeftButton, {}, point);
    if (percent < 45) return QTest::mouseClick(target, Qt::RightButton, {}, point);
    if (percent < 80) {
        static constexpr std::array keys{Qt::Key_Return, Qt::Key_Return, Qt::Key_Space,     Qt::Key_Tab,  Qt::Key_Left,
                                         Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Home, Qt::Key_End,
                                         Qt::Key_PageUp, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_F1,   Qt::Key_F2,
                                         Qt::Key_F3,     Qt::Key_F4,     Qt::Key_F5,        Qt::Key_F6,   Qt::Key_J,
                                         Qt::Key_N,      Qt::Key_Escape};
        const Qt::KeyboardModifiers held = random.chance(0.1)   ? Qt::ShiftModifier
                                           : random.chance(0.1) ? Qt::ControlModifier
                                                                : Qt::NoModifier;
        return QTest::keyClick(target, random.pick(keys), held);
    }
    static constexpr std::array<const char*, 6> words{"7", "12", "abc", "Grüße", "-3,5", "x y"};
    // Each character as a key that carries it, as a keyboard layout delivers letters beyond ASCII.
    for (const QChar letter : QString::fromUtf8(random.pick(words))) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(target, &release);
    }
}

void RandomWidgets::closeOne(State& state) {
    QWidget* top = topWidget(window_);
    if (checks) checks->look(*top);
    if (top == QApplication::activePopupWidget()) {
        top->close();
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(top)) {
        const QList<QAbstractButton*> buttons = box->buttons();
        // One who wants to be done mostly answers that nothing is to be kept, but not always.
        for (QAbstractButton* button : buttons) {
            const QMessageBox::ButtonRole role = box->buttonRole(button);
            if ((role == QMessageBox::NoRole || role == QMessageBox::DestructiveRole) && state.random.chance(0.6))
                return button->click();
        }
        if (!buttons.isEmpty()) return buttons[state.random.below(static_cast<int>(buttons.size()))]->click();
    }
    if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog != &window_) return dialog->reject();
    if (!state.closing) return;
    window_.close();
}

void RandomWidgets::use(int acts) {
    State state;
    state.random = base::Random(seed_);
    state.actsLeft = acts;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Queued, so that a dialog that an act opens runs its loop outside this handler, where the timer goes on.
        QTimer::singleShot(0, &timer, [&] {
            if (state.actsLeft > 0) {
                --state.actsLeft;
                return act(state);
            }
            if (topWidget(window_) != &window_) return closeOne(state);
            state.loop.quit();
        });
    });
    timer.start();
    state.loop.exec();
    seed_ = seed_ * 31 + 7;
}

bool RandomWidgets::close(const std::function<bool()>& ended) {
    State state;
    state.random = base::Random(seed_);
    state.closing = true;
    state.ended = ended;
    int attempts = 0;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QTimer::singleShot(0, &timer, [&] {
            // Past the limit only the dialogs on the way are closed, so that the loop can end.
            if (state.ended() || (++attempts > 200 && topWidget(window_) == &window_)) return state.loop.quit();
            state.closing = attempts <= 200;
            closeOne(state);
        });
    });
    timer.start();
    state.loop.exec();
    return ended();
}

}  // namespace test
