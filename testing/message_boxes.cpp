#include "testing/message_boxes.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "testing/widget_checks.h"

#include "base/text.h"
#include "platform/qt/application.h"
#include "platform/qt/fitted_message.h"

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

std::string withoutBreakMarks(const QString& text) {
    return QString(text).remove(QChar(platform::qt::breakMark)).toStdString();
}

namespace {

std::string describe(const QRect& rect) {
    return base::format("(%d, %d) %d x %d", rect.x(), rect.y(), rect.width(), rect.height());
}

}  // namespace

std::vector<std::string> wholeTextFaults(const QLabel& label, QSize screen) {
    // A text just set has asked its layout for room, which it gets once the request is served.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    std::vector<std::string> faults;
    const int margin = label.margin();
    const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    // Laid out as the label lays out a plain text: each line broken at the label's width where it wraps.
    const QString text = label.text();
    for (const QString& paragraph : text.split('\n')) {
        QTextLayout layout(paragraph, label.font());
        QTextOption option;
        option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room.width());
            const int needs = static_cast<int>(std::ceil(line.naturalTextWidth()));
            if (needs > room.width()) {
                faults.push_back(
                    base::format("the line \"%s\" needs %d pixels, the label has %d",
                                 withoutBreakMarks(paragraph.mid(line.textStart(), line.textLength())).c_str(), needs,
                                 room.width()));
            }
        }
        layout.endLayout();
    }
    const int height =
        label.fontMetrics()
            .boundingRect(QRect(0, 0, room.width(), INT_MAX / 2), label.wordWrap() ? Qt::TextWordWrap : 0, text)
            .height();
    if (height > room.height())
        faults.push_back(base::format("the text needs %d pixels of height, the label has %d", height, room.height()));

    // What shows the label: the area that scrolls it, or the label itself.
    const QWidget* viewport = label.parentWidget();
    const auto* scroll = viewport ? qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
    const QWidget& shown = scroll && scroll->viewport() == viewport ? static_cast<const QWidget&>(*scroll) : label;
    const QWidget& window = *label.window();
    const QRect place(shown.mapTo(&window, QPoint(0, 0)), shown.size());
    if (!window.rect().contains(place))
        faults.push_back("the label at " + describe(place) + " reaches out of its window " + describe(window.rect()));
    if (&shown == &label && label.parentWidget() && !label.parentWidget()->rect().contains(label.geometry())) {
        faults.push_back("the label at " + describe(label.geometry()) + " reaches out of " +
                         describe(label.parentWidget()->rect()));
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto found = std::ranges::find_if(screens, [&](const QScreen* one) { return one->size() == screen; });
    if (found == screens.end()) {
        faults.push_back(base::format("there is no screen of %d x %d", screen.width(), screen.height()));
    } else if (!(*found)->geometry().contains(window.frameGeometry())) {
        faults.push_back("the window at " + describe(window.frameGeometry()) + " is not within the screen at " +
                         describe((*found)->geometry()));
    }
    return faults;
}

ModalSteps::Step readsWholeMessage(std::string& told, QSize screen) {
    return [&told, screen](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        ASSERT_TRUE(box) << "no message but " << window.metaObject()->className();
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_TRUE(label);
        told = withoutBreakMarks(label->text());
        EXPECT_THAT(wholeTextFaults(*label, screen), testing::IsEmpty()) << told;
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        ASSERT_TRUE(ok) << "no OK in " << told;
        QTimer::singleShot(0, ok, &QAbstractButton::click);
    };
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
        asked = withoutBreakMarks(box->text());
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
