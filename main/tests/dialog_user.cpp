#include "main/tests/dialog_user.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "base/text.h"
#include "main/dialogs/widgets.h"
#include "main/windows/screen_layout.h"
#include "platform/qt/application.h"
#include "testing/random_widgets.h"
#include "testing/widget_checks.h"

namespace hub {

namespace {

QAbstractItemView& listOf(const QDialog& dialog, int number) {
    auto lists = dialog.findChildren<QAbstractItemView*>();
    lists.removeIf([&](QWidget* list) { return list->window() != &dialog || list->inherits("QHeaderView"); });
    return *lists.at(number);
}

QWidget* focusOf(QDialog& dialog) {
    return dialog.focusWidget() ? dialog.focusWidget() : &dialog;
}

}  // namespace

bool OpenDialog::isOpen() const {
    return dialog_.isVisible();
}

std::string OpenDialog::text() const {
    std::string text;
    for (const QLabel* label : dialog_.findChildren<QLabel*>()) text += label->text().toStdString() + '\n';
    return text;
}

void OpenDialog::type(const std::string& text) const {
    for (const QChar character : qText(text)) {
        QTest::sendKeyEvent(QTest::Click, focusOf(dialog_), Qt::Key_A, QString(character), {});
    }
}

void OpenDialog::press(Qt::Key key) const {
    dialog_.activateWindow();
    QApplication::processEvents();
    QTest::keyClick(focusOf(dialog_), key);
}

QAbstractButton& OpenDialog::button(const std::string& caption) const {
    for (QAbstractButton* button : dialog_.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->text().remove('&').startsWith(qText(caption))) return *button;
    }
    throw std::runtime_error("no button " + caption);
}

void OpenDialog::click(const std::string& caption) const {
    button(caption).click();
}

QWidget& OpenDialog::field(const std::string& label) const {
    for (QWidget* widget : dialog_.findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->accessibleName().startsWith(qText(label))) return *widget;
    }
    throw std::runtime_error("no field " + label);
}

void OpenDialog::fill(const std::string& label, const std::string& text) const {
    QWidget& widget = field(label);
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) return combo->setCurrentText(qText(text));
    widget.setFocus();
    widget.setProperty("text", "");
    type(text);
}

std::string OpenDialog::value(const std::string& label) const {
    const QWidget& widget = field(label);
    return widget.property(widget.inherits("QComboBox") ? "currentText" : "text").toString().toStdString();
}

std::vector<std::string> OpenDialog::rows(int list) const {
    const QAbstractItemModel& model = *listOf(dialog_, list).model();
    std::vector<std::string> rows(model.rowCount());
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            rows[row] += model.index(row, column).data().toString().trimmed().toStdString() + '|';
        }
        rows[row] = base::trimRight(rows[row], "|");
    }
    return rows;
}

void OpenDialog::select(const std::vector<int>& rows, int list) const {
    QAbstractItemView& view = listOf(dialog_, list);
    view.setFocus();
    view.clearSelection();
    for (const int row : rows) {
        view.selectionModel()->setCurrentIndex(view.model()->index(row, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void OpenDialog::choosePath(const std::string& path) const {
    dialog_.findChild<QLineEdit*>("fileNameEdit")->setText(qText(path));
    dialog_.accept();
}

DialogUser::DialogUser() {
    test::startWidgets();
    platform::qt::ensureApplication().installEventFilter(this);
    // The smallest screen of those that the program supports, unless a test names another.
    useHomeScreenOfSize(test::testScreens.back());
}

DialogUser::~DialogUser() {
    EXPECT_EQ(steps_.size(), 0u) << "dialogs did not appear";
}

void DialogUser::inspect(QDialog& dialog) {
    const std::string title = dialog.windowTitle().toStdString();
    // Room for the frame that a window manager puts around it.
    const QSize screen = homeScreen().size();
    EXPECT_TRUE(QRect(QPoint(), screen - QSize(24, 48)).contains(dialog.rect())) << title << " is too large";
    EXPECT_TRUE(homeScreen().availableGeometry().contains(dialog.geometry())) << title << " is on another screen";
    test::WidgetChecks checks("trainhub", screen);
    checks.look(dialog);
    EXPECT_THAT(checks.faults(), testing::IsEmpty());
    if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
        // A parameterised test's name ends in "/" and its parameter, which is no folder.
        const std::string test = base::replace(testing::UnitTest::GetInstance()->current_test_info()->name(), "/", "-");
        dialog.grab().save(qText(base::format("%s/%s-%02d.png", folder, test.c_str(), ++dialogsSeen_)));
    }
}

bool DialogUser::eventFilter(QObject* object, QEvent* event) {
    auto* dialog = qobject_cast<QDialog*>(object);
    if (event->type() != QEvent::Show || event->spontaneous() || !dialog || !dialog->isModal()) return false;
    Step step = [](const OpenDialog& open) { ADD_FAILURE() << "unexpected dialog: " << open.text(); };
    if (!steps_.empty()) {
        step = steps_.front();
        steps_.pop_front();
    }
    QTimer::singleShot(0, dialog, [this, dialog, step] {
        QApplication::processEvents();
        inspect(*dialog);
        EXPECT_NO_THROW(step(OpenDialog(*dialog)));
        EXPECT_FALSE(dialog->isVisible()) << dialog->windowTitle().toStdString() << " was left open";
        if (dialog->isVisible()) dialog->done(QDialog::Rejected);
    });
    return false;
}

bool useHomeScreenOfSize(QSize size) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto screen = std::ranges::find_if(screens, [&](const QScreen* one) { return one->size() == size; });
    useHomeScreen(screen == screens.end() ? nullptr : *screen);
    applyDesktopLook();
    return screen != screens.end();
}

}  // namespace hub
