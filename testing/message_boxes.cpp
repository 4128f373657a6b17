#include "testing/message_boxes.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "testing/widget_checks.h"

#include "platform/qt/application.h"

namespace test {

QApplication& offscreenApplication() {
    platform::qt::useOffscreen();
    return platform::qt::ensureApplication();
}

namespace {

bool tracing() {
    return std::getenv("VELMORA_TEST_TRACE") != nullptr;
}

/// The program under test, named after its tests.
std::string programName() {
    const std::string name = program_invocation_short_name;
    return name.ends_with("_tests") ? name.substr(0, name.size() - 6) : name;
}

}  // namespace

MessageBoxes::MessageBoxes(int everyMs)
    : timer_(std::make_unique<QTimer>()), checks_(std::make_unique<WidgetChecks>(programName())) {
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            checks_->look(*box);
            ++answered_;
            box->done(QMessageBox::Ok);
        }
    });
    timer_->start(everyMs);
}

MessageBoxes::~MessageBoxes() {
    EXPECT_THAT(checks_->faults(), testing::IsEmpty());
}

struct ModalSteps::State {
    QTimer timer;
    std::deque<Step> steps;
    /// Cleared when it is destroyed, so that a new window at the same address counts as new.
    QPointer<QWidget> last;
    WidgetChecks checks{programName()};
};

ModalSteps::ModalSteps() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.timer.setInterval(5);
    QObject::connect(&state.timer, &QTimer::timeout, [&state] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == state.last || state.steps.empty()) return;
        state.last = modal;
        if (tracing()) {
            std::fprintf(stderr, "modal %s %s\n", modal->metaObject()->className(),
                         modal->windowTitle().toStdString().c_str());
        }
        // A window comes up before it has been laid out at its size: it is looked at once it has been.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        state.checks.look(*modal);
        const Step step = state.steps.front();
        state.steps.pop_front();
        step(*modal);
    });
    state.timer.start();
}

ModalSteps::~ModalSteps() {
    EXPECT_TRUE(state_->steps.empty()) << state_->steps.size() << " windows did not come";
    EXPECT_THAT(state_->checks.faults(), testing::IsEmpty());
}

void ModalSteps::will(Step step) {
    state_->steps.push_back(std::move(step));
}

QString withoutMnemonic(QString text) {
    return text.remove('&').section('\t', 0, 0);
}

void pressButton(QWidget& window, const QString& caption) {
    for (auto* button : window.findChildren<QAbstractButton*>()) {
        if (withoutMnemonic(button->text()) == caption) {
            if (tracing())
                std::fprintf(stderr, "click %s enabled %d\n", caption.toStdString().c_str(), button->isEnabled());
            QTimer::singleShot(0, button, &QAbstractButton::click);
            return;
        }
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
}

void typeUnderlinedLetter(QWidget& window, const QString& marked, char letter) {
    const auto buttons = window.findChildren<QAbstractButton*>();
    EXPECT_TRUE(std::ranges::any_of(buttons, [&](const QAbstractButton* button) { return button->text() == marked; }))
        << "no button " << marked.toStdString();
    QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, letter);
}

ModalSteps::Step typesFileName(const std::string& folder, const std::string& name) {
    return [folder, name](QWidget& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        files.setDirectory(QString::fromStdString(folder));
        auto* edit = files.findChild<QLineEdit*>("fileNameEdit");
        files.activateWindow();
        edit->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(edit->hasFocus());
        edit->clear();
        for (const QChar c : QString::fromStdString(name)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
        EXPECT_EQ(edit->text().toStdString(), name);
        QMetaObject::invokeMethod(&files, "accept", Qt::QueuedConnection);
    };
}

ModalSteps::Step answersReplaceQuestion(std::string& asked, bool replace) {
    return [&asked, replace](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        ASSERT_TRUE(box) << "no question but " << window.metaObject()->className();
        asked = box->text().toStdString();
        QAbstractButton* answer = box->button(replace ? QMessageBox::Yes : QMessageBox::No);
        ASSERT_TRUE(answer) << asked;
        QTimer::singleShot(0, answer, &QAbstractButton::click);
    };
}

ModalSteps::Step cancelsFileChooser() {
    return [](QWidget& window) {
        ASSERT_TRUE(qobject_cast<QFileDialog*>(&window)) << "no file chooser but " << window.metaObject()->className();
        QMetaObject::invokeMethod(&window, "reject", Qt::QueuedConnection);
    };
}

std::string replaceQuestion(const std::string& name, bool german) {
    return german ? "Die Datei " + name + " existiert bereits.\nSoll sie überschrieben werden?"
                  : name + " already exists.\nDo you want to replace it?";
}

void savesOver(ModalSteps& steps, const std::string& folder, const std::string& typed, std::string& asked,
               bool replace) {
    asked.clear();
    steps.will(typesFileName(folder, typed));
    steps.will(answersReplaceQuestion(asked, replace));
    if (!replace) steps.will(cancelsFileChooser());
}

}  // namespace test
