#include "testing/widget_checks.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/qt/application.h"
#include "testing/random_widgets.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class WidgetChecksTest : public testing::Test {
protected:
    WidgetChecksTest() {
        startWidgets();
        platform::qt::ensureApplication();
    }

    std::vector<std::string> faultsOf(QWidget& window, QSize screen = {1024, 768}) {
        window.show();
        QApplication::processEvents();
        WidgetChecks checks("tool", screen);
        checks.look(window);
        return checks.faults();
    }
};

TEST_F(WidgetChecksTest, PassAWindowLaidOutByItsLayouts) {
    QDialog dialog;
    dialog.setWindowTitle("Settings");
    auto* layout = new QVBoxLayout(&dialog);
    auto* box = new QGroupBox("A rather long title of a group of options");
    auto* inner = new QVBoxLayout(box);
    inner->addWidget(new QCheckBox("Show the task number in every exercise"));
    inner->addWidget(
        new QLabel("A long explanation that wraps onto several lines when the dialog is narrow, as "
                   "labels that explain things do."));
    static_cast<QLabel*>(inner->itemAt(1)->widget())->setWordWrap(true);
    layout->addWidget(box);
    auto* tabs = new QTabWidget;
    tabs->addTab(new QLabel("<b>Rich</b> text"), "First page");
    auto* table = new QTableWidget(2, 2);
    table->setHorizontalHeaderLabels({"Name of the person", "Code"});
    table->resizeColumnsToContents();
    tabs->addTab(table, "Second page");
    layout->addWidget(tabs);
    auto* edit = new QLineEdit("C:\\VELMORA\\DATA");
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(edit->text()) + 20);
    layout->addWidget(edit);
    layout->addWidget(new QPushButton("&Cancel the changes"));
    EXPECT_THAT(faultsOf(dialog), IsEmpty());
}

TEST_F(WidgetChecksTest, FindTextThatDoesNotFitItsWidget) {
    QWidget window;
    window.setWindowTitle("Cramped");
    window.resize(400, 300);
    const auto place = [&](QWidget* widget, int y, int width, int height) {
        widget->setParent(&window);
        widget->setGeometry(10, y, width, height);
        return widget;
    };
    place(new QLabel("A label far too long for its room"), 0, 60, 20);
    auto* wrapped = static_cast<QLabel*>(place(new QLabel("Wrapped words need more lines than fit"), 25, 80, 20));
    wrapped->setWordWrap(true);
    place(new QPushButton("A button with a long caption"), 50, 60, 30);
    place(new QCheckBox("A check box with a long caption"), 85, 60, 20);
    place(new QGroupBox("A group box with a long title"), 110, 60, 40);
    place(new QLineEdit("a text filled in that is too long"), 155, 60, 25);
    place(new QLabel("fits"), 185, 100, 20);
    const std::vector<std::string> faults = faultsOf(window);
    const auto found = [&](const std::string& text) {
        return std::ranges::count_if(faults, [&](const std::string& line) { return line.find(text) != line.npos; });
    };
    for (const char* text : {"A label far too long", "Wrapped words", "A button with", "A check box with",
                             "A group box with", "a text filled in"}) {
        EXPECT_EQ(found(text), 1) << text << "\n" << testing::PrintToString(faults);
    }
    EXPECT_EQ(found("\"fits\""), 0);
    EXPECT_THAT(faults.front(), HasSubstr("tool, window \"Cramped\", "));
}

TEST_F(WidgetChecksTest, FindWidgetsThatOverlapOrLeaveTheirParentAndWindowsTooLargeForTheScreen) {
    QWidget window;
    window.setWindowTitle("Crowded");
    window.resize(1100, 200);
    auto* left = new QLabel("Left", &window);
    left->setGeometry(0, 0, 100, 20);
    auto* right = new QLabel("Right", &window);
    right->setGeometry(90, 0, 100, 20);
    auto* off = new QPushButton("Off", &window);
    off->setGeometry(1050, 100, 100, 30);
    const std::vector<std::string> faults = faultsOf(window);
    EXPECT_THAT(faults,
                UnorderedElementsAre(HasSubstr("QPushButton \"Off\": at (1050, 100) 100 x 30 reaches out of QWidget"),
                                     HasSubstr("\"Left\": at (0, 0) 100 x 20 overlaps QLabel \"Right\""),
                                     HasSubstr("QWidget \"\": is 1100 x 200 on a screen of 1024 x 768")))
        << testing::PrintToString(faults);
}

TEST_F(WidgetChecksTest, FindHeadersAndTabsTooNarrowForTheirText) {
    QTabWidget tabs;
    tabs.setWindowTitle("Tables");
    tabs.resize(160, 200);
    auto* table = new QTableWidget(1, 2);
    table->setHorizontalHeaderLabels({"A heading much wider than its column", "B"});
    table->setColumnWidth(0, 40);
    tabs.addTab(table, "The first page");
    tabs.addTab(new QWidget, "The second page");
    tabs.addTab(new QWidget, "The third page");
    tabs.tabBar()->setElideMode(Qt::ElideRight);
    tabs.tabBar()->setUsesScrollButtons(false);
    const std::vector<std::string> faults = faultsOf(tabs);
    std::string all;
    for (const std::string& line : faults) all += line + "\n";
    EXPECT_THAT(all, HasSubstr("QHeaderView \"A heading much wider than its column\": needs"));
    EXPECT_THAT(all, HasSubstr("QTabBar qt_tabwidget_tabbar \"The second page\""));
    EXPECT_THAT(all, testing::Not(HasSubstr("\"B\"")));
}

}  // namespace
}  // namespace test
