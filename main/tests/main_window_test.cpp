#include "main/windows/main_window.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/person.h"
#include "main/dialogs/widgets.h"
#include "main/person/person.h"
#include "main/state/start_up.h"
#include "main/tests/dialog_user.h"
#include "main/tests/stand_ins.h"
#include "main/windows/progress_panel.h"
#include "main/windows/screen_layout.h"
#include "main/windows/start_picture.h"
#include "platform/qt/application.h"
#include "testing/message_boxes.h"
#include "testing/random_widgets.h"
#include "testing/widget_checks.h"

namespace hub {
namespace {

using namespace testing;

/// The real windows, off-screen, worked by keys and clicks.
class Windows : public Test, public StandIns {
public:
    explicit Windows(const std::string& language = "USA") : StandIns(language) {}

    void open(const std::string& commandRest = {}) {
        installation.saveSettings();
        loadInstallation(state);
        window = std::make_unique<MainWindow>(state, host);
        window->begin(commandRest);
        settle();
    }

    void TearDown() override { EXPECT_THAT(installation.errorLog(), IsEmpty()); }

    /// Until no start is pending: either the menu takes commands again or a result window is up.
    void settle() {
        const auto resultIsUp = [&] {
            const QWidget* focus = window->focusWidget();
            return qobject_cast<const QAbstractButton*>(focus) || dynamic_cast<const Panel*>(focus);
        };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window->menuBar()->isEnabled() || resultIsUp() || !window->isVisible(); }, 60000));
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->wordWrap()) continue;
            EXPECT_GE(label->width(), label->sizeHint().width()) << "clipped: " << label->text().toStdString();
        }
    }

    QAction& item(const QString& caption) const {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text().remove('&').startsWith(caption) && !action->menu()) return *action;
        }
        throw std::runtime_error("no menu item " + caption.toStdString());
    }

    void pick(const QString& caption) {
        item(caption).trigger();
        settle();
    }

    void pick(ActionCode code) {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->data().toInt() == static_cast<int>(code) && !action->menu()) {
                action->trigger();
                return settle();
            }
        }
        ADD_FAILURE() << "no menu item for " << static_cast<int>(code);
    }

    void press(std::initializer_list<int> keys) {
        for (const int key : keys) {
            QWidget* focus = window->focusWidget();
            key < 128 ? QTest::keyClick(focus, static_cast<char>(key))
                      : QTest::keyClick(focus, static_cast<Qt::Key>(key));
            settle();
        }
    }

    void clickBackground() {
        QTest::mouseClick(window->centralWidget(), Qt::LeftButton, {}, {1, 1});
        settle();
    }

    QListWidget* list() const { return qobject_cast<QListWidget*>(window->focusWidget()); }
    /// Of the list that has the keyboard.
    std::string selection() const {
        if (!list()) return "no list";
        return list()->currentItem() ? list()->currentItem()->text().trimmed().toStdString() : "nothing";
    }

    std::string screenText() const {
        QString text;
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->isVisible())
                text += widget->property("text").toString() + widget->property("plainText").toString() + '|';
        }
        return text.toStdString();
    }

    DialogUser user;
    WindowHost host{*this};
    ProgramState state{.host = host, .vvorDirectory = installation.folder()};
    std::unique_ptr<MainWindow> window;
};

constexpr int enter = Qt::Key_Return;
constexpr int escape = Qt::Key_Escape;
constexpr int down = Qt::Key_Down;

DialogUser::Step reads(const std::string& text, const std::string& button = "OK") {
    return [=](const OpenDialog& dialog) {
        EXPECT_THAT(dialog.text(), HasSubstr(text));
        dialog.click(button);
    };
}

DialogUser::Step typesCodeOf(const std::string& code) {
    return [=](const OpenDialog& dialog) {
        dialog.type(code);
        dialog.click("OK");
        dialog.click("OK");
    };
}

const DialogUser::Step typesCode = typesCodeOf("K12");
const DialogUser::Step startsAnyway = reads("No person has been chosen.", "Start anyway");

TEST_F(Windows, AMessageTallerThanTheScreenGrowsWiderOrScrollsWithItsButtonOnTheScreen) {
    // On each screen, whole.
    for (const QSize screen : test::testScreens) {
        SCOPED_TRACE(screen.width());
        ASSERT_TRUE(useHomeScreenOfSize(screen));
        open();
        // Such as the causes of a result kept aside, each naming a table deep in a data folder: with 14 the box
        // grows wider, with 40 its text scrolls as well.
        for (const int tables : {14, 40}) {
            std::string text;
            for (int table = 1; table <= tables; ++table) {
                text += base::format(
                    "MAIN:file open error: /home/anna-katharina.schmidt-lehmann/Dokumente/Therapiepraxis "
                    "Müller-Lüdenscheidt/Gruppenarbeit Süd/Jahrgang 2026/results\\T%02d.DBF\n",
                    table);
            }
            user.will({[&](const OpenDialog& dialog) {
                const auto* label = dialog.widget().findChild<QLabel*>("qt_msgbox_label");
                ASSERT_TRUE(label);
                EXPECT_EQ(test::withoutBreakMarks(label->text()), text + "The last line.");
                EXPECT_THAT(test::wholeTextFaults(*label, screen), IsEmpty()) << tables;
                dialog.click("OK");
            }});
            host.showMessage(text + "The last line.", "VELMORA");
        }
        user.will({reads("A short message.")});
        host.showMessage("A short message.", "VELMORA");
    }
}

// The notice of a file being written names it whole: a short path in the usual panel, one deep in folders broken over
// lines in a panel grown wider, within the window, on the smallest screen.
TEST(ProgressNotice, NamesTheFileBeingWrittenWholeWithinTheWindow) {
    test::startWidgets();
    platform::qt::ensureApplication();
    const QSize small(1024, 768);
    QWidget window;
    window.resize(1000, 700);
    ASSERT_TRUE(test::showOnScreen(window, small, false));
    std::string deep = "/home/anna/Therapiepraxis Nord";
    while (deep.size() < 3000) deep += "/Gruppenarbeit-Sued-Jahrgang-2026";
    for (const std::string& path : {std::string("/home/anna/Legenda.txt"), deep + "/Legenda.txt"}) {
        SCOPED_TRACE(path.size());
        ProgressPanel panel(&window);
        panel.tell("Writing " + path);
        EXPECT_EQ(test::withoutBreakMarks(panel.text()), "Writing " + path);
        EXPECT_THAT(test::wholeTextFaults(panel, small), IsEmpty());
        EXPECT_GE(panel.width(), 500);
    }
}

TEST_F(Windows, TheOrdinaryRoadFromPersonToHistoryToQuitNeedsOnlyTheKeyboard) {
    installation.writeLines("results/VV/K12/1", {"   3.0000,01.01.2025,09:00:00,104"});
    installation.writeLines("results/v/1", {"  50.0000,01.01.2025,08:00:00,104"});
    open();
    user.will({typesCode});
    pick("Choose by code");
    pick("All exercises");
    willRun({[&] {
        EXPECT_FALSE(window->menuBar()->isEnabled());
        user.will({reads("STANDIN.EXE")});
        window->QWidget::close();
        scores(8)();
    }});
    press({enter, down, down, enter});
    EXPECT_THAT(startedExercises(), ElementsAre("1,4"));
    EXPECT_THAT(screenText(), AllOf(HasSubstr("Right answers: 8 (tasks: 10)"), HasSubstr("8.0000")));
    EXPECT_FALSE(window->menuBar()->isEnabled());
    press({escape});
    clickBackground();
    QKeyEvent heldDown(QEvent::KeyPress, enter, {}, "\r", true);
    QApplication::sendEvent(window->focusWidget(), &heldDown);
    EXPECT_THAT(screenText(), HasSubstr("compare")) << "the question has to be answered";

    press({'y'});
    EXPECT_THAT(screenText(),
                AllOf(HasSubstr("The best result so far"), HasSubstr("03.02.2025|14:05:09|8.0000"), HasSubstr("5.5000"),
                      HasSubstr("Person: Ms Eva Groß, 70 years"), Not(HasSubstr("50.0000")), Not(HasSubstr("page"))));
    press({enter});
    EXPECT_EQ(selection(), "Apples");
    press({enter});
    EXPECT_EQ(selection(), "Hard");
    EXPECT_EQ(recordCount("SW"), 1) << "the answer";
    EXPECT_TRUE(installation.has("results/VV/K12/1"));
    pick("Quit");
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(installation.has("ii/P.DAT"));
}

/// The same windows in each language.
class ClientWindows : public Windows, public WithParamInterface<std::string> {
public:
    ClientWindows() : Windows(GetParam()) {}

    /// Exercise 1, its first alternative, and yes to the offer to compare.
    void runAndCompare(double score) {
        pick(ActionCode::ExerciseBoard);
        willRun({scores(score)});
        press({enter, enter, base::lower(state.texts.yesKey()).at(0)});
    }

    std::string whose(const formats::PersonData& person) const {
        return state.texts[MenuText::reportPerson] + ' ' + FormatPersonTitle(state.texts, person);
    }
};

TEST_P(ClientWindows, TwoClientsAndTheGuestEachSeeTheirOwnValuesAfterARunAndTheMenuShowsAll) {
    const formats::PersonData second{.name = "Jonas Brandt", .values = {45, 1}, .text = "none", .code = "M07"};
    formats::writePersonCodeFile(installation.folder() + "codes/", second, base::CodePage::Oem850);
    open();
    const formats::PersonData guest = state.menu.guest;
    user.will({reads(state.texts[LanguageText::noPersonNotice], state.texts[LanguageText::startAnyway])});
    runAndCompare(4);
    EXPECT_THAT(screenText(), AllOf(HasSubstr("|4.0000|"), HasSubstr(whose(guest))));
    press({enter});
    for (const auto& [code, score] : {std::pair{"K12", 8.0}, {"M07", 6.0}}) {
        user.will({typesCodeOf(code)});
        pick(ActionCode::ChoosePerson);
        ASSERT_EQ(state.person.code, code);
        runAndCompare(score);
        EXPECT_THAT(screenText(), AllOf(HasSubstr(base::format("|%.4f|", score)), HasSubstr(whose(state.person)),
                                        Not(HasSubstr("|4.0000|")), HasSubstr(state.texts[MenuText::onlyOneValue])))
            << code;
        press({enter});
    }
    EXPECT_THAT(startedExercises(), ElementsAre("1,1", "1,1", "1,1"));
    EXPECT_EQ(whose(state.person), whose(second));

    pick(ActionCode::ValueHistory);
    press({enter, enter});
    EXPECT_THAT(screenText(), AllOf(HasSubstr("|4.0000|"), HasSubstr("|8.0000|"), HasSubstr("|6.0000|"),
                                    Not(HasSubstr(state.texts[MenuText::reportPerson]))))
        << "the shared history cannot say whose a value is, so it names nobody";
}

INSTANTIATE_TEST_SUITE_P(, ClientWindows, Values("USA", "D"), [](const auto& info) { return info.param; });

/// The main window at each screen size the program supports, in each language.
class WindowOnScreen : public Windows, public WithParamInterface<std::tuple<QSize, std::string>> {
public:
    WindowOnScreen() : Windows(std::get<1>(GetParam())) {}

    void SetUp() override {
        if (!useHomeScreenOfSize(std::get<0>(GetParam()))) GTEST_SKIP() << "no screen of this size";
    }

    /// The window with what it shows now, and the exercise's description where that is open.
    void look(const std::string& what) {
        SCOPED_TRACE(what);
        QApplication::processEvents();
        EXPECT_TRUE(homeScreen().availableGeometry().contains(window->geometry()))
            << "at " << window->geometry().x() << "," << window->geometry().y() << " " << window->width() << " x "
            << window->height();
        checks.look(*window);
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other != window.get() && other->isVisible() && !qobject_cast<QMenu*>(other)) checks.look(*other);
        }
        if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
            const std::string test = base::replace(UnitTest::GetInstance()->current_test_info()->name(), "/", "-");
            window->grab().save(qText(base::format("%s/%s-%s.png", folder, test.c_str(), what.c_str())));
        }
    }

    /// Each menu, with the help line on each of its items.
    void lookAtMenus() {
        for (QAction* title : window->menuBar()->actions()) {
            QMenu* menu = title->menu();
            if (!menu || !title->isVisible()) continue;
            window->menuBar()->setActiveAction(title);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << title->text().toStdString();
            checks.look(*menu);
            // Each item's explanation in the help line.
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || !action->isEnabled()) continue;
                menu->setActiveAction(action);
                checks.look(*window);
            }
            menu->close();
        }
    }

    // With no size of its own: that of the screen each window is on.
    test::WidgetChecks checks{"trainhub"};
};

TEST_P(WindowOnScreen, FitsItsMenusListsAndResults) {
    writeSeries("series/PS/K12", {"2,1", "94"});
    installation.writeLines("results/v/1", {"  50.0000,01.01.2025,08:00:00,101"});
    open();
    look("the start");
    lookAtMenus();
    look("no person chosen");

    pick(ActionCode::ExerciseBoard);
    press({Qt::Key_F1});
    EXPECT_THAT(screenText(), HasSubstr("About apples."));
    look("the exercises and the description of one");
    press({enter});
    look("its alternatives");
    willRun({scores(8)});
    user.will({[](const OpenDialog& dialog) { dialog.press(Qt::Key_Return); }});
    press({enter});
    look("the feedback");
    press({base::lower(state.texts.yesKey()).at(0)});
    look("the comparison");
    press({enter});

    user.will({typesCode});
    pick(ActionCode::ChoosePerson);
    ASSERT_EQ(state.person.code, "K12");
    look("a person with a series");
    lookAtMenus();
    willRun({scores(2)});
    user.will({[](const OpenDialog& dialog) { dialog.press(Qt::Key_Return); }});
    pick(ActionCode::PersonalSeries);
    look("the feedback in a series");
    press({base::lower(state.texts.noKey()).at(0)});
    ASSERT_FALSE(window->menuBar()->isVisible());
    look("the series' closing text");
    press({'x'});
    look("the call for the therapist");
    EXPECT_THAT(checks.faults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, WindowOnScreen, Combine(ValuesIn(test::testScreens), Values("USA", "D")),
                         [](const auto& info) {
                             const QSize size = std::get<0>(info.param);
                             return base::format("%dx%d%s", size.width(), size.height(),
                                                 std::get<1>(info.param).c_str());
                         });

TEST_F(Windows, TheStartPictureStaysUntilTheFirstKeyClickOrMenuAndNoProgramBringsItBack) {
    const auto picture = [&] {
        return std::ranges::count_if(window->findChildren<QWidget*>(),
                                     [](QWidget* widget) { return dynamic_cast<StartPicture*>(widget); });
    };
    const auto entersAnna = [&] { installation.writeLines("ii/P.DAT", {"Anna Neu", "1,2,71,0,0,0,0,0,0,0", ""}); };
    open();
    ASSERT_EQ(picture(), 1);
    QMenu& person = *window->menuBar()->actions().at(1)->menu();
    person.popup({});
    EXPECT_EQ(picture(), 0) << "opening a menu is a click on the main window";
    person.close();

    const std::function<void()> touches[] = {[&] { press({'a'}); }, [&] { clickBackground(); }};
    for (const auto& touch : touches) {
        window.reset();
        open();
        ASSERT_EQ(picture(), 1);
        touch();
        EXPECT_EQ(picture(), 0);
    }

    // The person entry takes the whole screen and hands its person over; the main window shows what it showed before.
    window.reset();
    open();
    willRun({entersAnna});
    pick(ActionCode::NewPerson);
    EXPECT_EQ(state.person.name, "Anna Neu");
    EXPECT_THAT(started(), ElementsAre(StartsWith("6INTAKE.EXE|")));
    EXPECT_EQ(picture(), 0);
    EXPECT_TRUE(window->menuBar()->isEnabled());
}

TEST_F(Windows, AClickJustBeforeAProgramsEndBringsNoMessageButOneWhileItRunsOnDoes) {
    const auto click = [&] { QTest::mouseClick(window->centralWidget(), Qt::LeftButton, {}, {1, 1}); };
    open();
    pick("All exercises");
    user.will({startsAnyway});
    willRun({[&] {
        bool told = false;
        user.will({[&](const OpenDialog& dialog) {
            reads("STANDIN.EXE")(dialog);
            told = true;
        }});
        click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return told; }, 60000));
        click();
        scores(8)();
    }});
    press({enter, enter});
    EXPECT_THAT(screenText(), HasSubstr("8 (tasks: 10)"));
}

TEST_F(Windows, ListsAreWalkedByKeysAndPassOverLockedAlternatives) {
    installation.settings().lockSetName = "abk";
    open();
    pick("All exercises");
    const std::vector<std::pair<int, std::string>> walk{{'b', "Boats"},
                                                        {'B', "Bridges"},
                                                        {'b', "Boats"},
                                                        {'z', "Boats"},
                                                        {Qt::Key_Right, "Doors"},
                                                        {Qt::Key_Tab, "Apples"},
                                                        {Qt::Key_Backtab, "Doors"},
                                                        {'a', "Apples"},
                                                        {enter, "Easy"},
                                                        {'m', "Easy"},
                                                        {down, "Hard"},
                                                        {Qt::Key_Backtab, "Easy"},
                                                        {Qt::Key_Tab, "Hard"}};
    for (const auto& [key, expected] : walk) {
        press({key});
        EXPECT_EQ(selection(), expected) << key;
    }
    const QPoint lockedRow = list()->visualItemRect(list()->item(1)).center();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, lockedRow);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, lockedRow);
    settle();
    EXPECT_EQ(selection(), "Hard");
    EXPECT_THAT(commands, IsEmpty());
    clickBackground();
    EXPECT_EQ(selection(), "Apples");
    press({escape});
    EXPECT_EQ(selection(), "no list");

    pick("Norm values");
    press({enter, 'm', enter});
    EXPECT_THAT(screenText(), AllOf(HasSubstr("Apples     Marked"), HasSubstr("no norm values")))
        << "locks bar only starting";
    press({escape});
    EXPECT_EQ(selection(), "Apples");
    press({enter, 'm', enter});
    EXPECT_THAT(screenText(), HasSubstr("   Close   "));
    press({enter});
    EXPECT_EQ(selection(), "Apples") << "closed by its button";
}

TEST_F(Windows, TheInfoViewerFollowsTheSelection) {
    installation.remove("ll/USA/3.INF");
    open();
    pick("All exercises");
    const std::vector<std::pair<int, std::string>> walk{
        {Qt::Key_F1, "About apples."}, {down, "About boats."}, {down, "Could not open\n"}};
    for (const auto& [key, expected] : walk) {
        press({key});
        EXPECT_THAT(screenText(), HasSubstr(expected));
    }
    press({'a', enter});
    EXPECT_THAT(screenText(), Not(HasSubstr("About")));
    press({Qt::Key_F1, 'h'});
    EXPECT_THAT(screenText(), HasSubstr("Many apples."));
}

TEST_F(Windows, AThemeLeadsToItsExercisesAndIsOpenAgainAfterTheRun) {
    open();
    pick("Exercises by theme");
    user.will({startsAnyway});
    willRun({scores(1)});
    press({down, enter});
    EXPECT_EQ(list()->count(), 2) << "a number that is no exercise is left out";
    press({down, enter, Qt::Key_Right, enter});
    EXPECT_THAT(startedExercises(), ElementsAre("2,1"));
    EXPECT_EQ(selection(), "Boats");
    press({escape});
    EXPECT_EQ(selection(), "Travel");

    pick("Add-on");
    press({enter});
    EXPECT_EQ(started().back(), "PUZZLE.EXE|~/");
}

TEST_F(Windows, ALongHistoryHasPagesOfForty) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 41; ++i) lines.push_back(base::format("%9.4f,01.01.2025,09:00:00,-105", 100.0 + i));
    installation.writeLines("results/v/1", lines);
    open();
    pick("Value history");
    const auto namesTheHistory = [](const OpenDialog& dialog) {
        EXPECT_THAT(dialog.widget().windowTitle().toStdString(), HasSubstr("Value history Apples  A  "));
        dialog.click("No");
    };
    user.will({namesTheHistory, reads("No values"), reads("Adaptive level?", "Yes")});
    press({enter, Qt::Key_End, enter, enter});
    EXPECT_THAT(screenText(), AllOf(HasSubstr("page 1/2"), HasSubstr("|140.0000|"), Not(HasSubstr("|141.0000|"))));
    press({enter, Qt::Key_PageDown});
    EXPECT_THAT(screenText(), AllOf(HasSubstr("page 2/2"), HasSubstr("|141.0000|"), Not(HasSubstr("|102.0000|"))));
    press({Qt::Key_Left, enter});
    EXPECT_THAT(screenText(), HasSubstr("page 1/2"));
    clickBackground();
    EXPECT_EQ(selection(), "Apples");
}

TEST_F(Windows, ASeriesIsInterruptedAndResumedAndItsClosingTextKeepsTheClientOut) {
    writeSeries("series/S0", {"2,1", "3,1", "94"});
    installation.settings().runModeFlags.clear(formats::RunMode::AskToCompare);
    installation.settings().feedbackFlags.clear(formats::Feedback::WarnOfDefaultPerson);
    installation.settings().menuLockMasks[2] = 0b11;
    open();
    willRun({scores(1), cancels(), scores(2)});
    user.will({clicks("Start"), reads("Keep the rest", "Yes")});
    pick("Start a series");
    press({enter});
    EXPECT_FALSE(window->menuBar()->isVisible());
    press({'x'});
    window->QWidget::close();
    EXPECT_THAT(screenText(), AllOf(HasSubstr("last exercise"), HasSubstr("tell your therapist")));
    press({'#'});
    EXPECT_TRUE(window->menuBar()->isVisible());
    EXPECT_FALSE(item("All exercises").isEnabled());

    user.will({clicks("Start")});
    pick("Start or resume");
    press({escape});
    EXPECT_THAT(startedExercises(), ElementsAre("2,1", "3,1", "3,1"));
    EXPECT_FALSE(installation.has("series/PS/xy"));
}

TEST_F(Windows, AStartWithoutTheMenuKeepsItsLocks) {
    writeSeries("series/PS/K12", {"97,Tomorrow", "2,1", "95"});
    installation.settings().generalFlags.set(formats::General::StartWithoutMenu);
    installation.settings().menuLockMasks[0] = 1;
    const auto withoutMenu = [&](const OpenDialog& dialog) {
        EXPECT_FALSE(window->menuBar()->isVisible());
        dialog.click("Yes");
    };
    user.will({withoutMenu, typesCode, reads("Tomorrow")});
    open();
    EXPECT_TRUE(window->menuBar()->isVisible());
    EXPECT_FALSE(item("Quit").isEnabled());
    window->QWidget::close();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Windows, AChangeOfLanguageReloadsEverythingAndKeepsThePersonFileTrue) {
    installation.writeText("ii/GXX", "EU,US,\nEU,US,\nEU,US,\nUSA,X,D,\n");
    open();
    user.will({typesCode, clicks("D", "OK")});
    pick("Choose by code");
    pick("Language");
    EXPECT_EQ(window->windowTitle(), "VELMORA 1.0 D");
    EXPECT_EQ(savedSettings().languageCode, "D");
    EXPECT_EQ(installation.readLines("ii/P.DAT").at(0), state.person.name);
    EXPECT_THAT(installation.readLines("ii/GXX"), ElementsAre("EU,US,", "EU,US,", "EU,US,", "D,X,USA,"))
        << "the medication list in German comes first";
    pick("Alle Übungen");
    EXPECT_EQ(selection(), "Äpfel");
}

TEST_F(Windows, TheHelpLineAndF1ExplainWhatIsHighlighted) {
    open();
    QMenu& menu = *window->menuBar()->actions().at(3)->menu();
    window->menuBar()->setActiveAction(menu.menuAction());
    EXPECT_THAT(screenText(), HasSubstr("Look at stored results"));
    menu.setActiveAction(menu.actions().at(1));
    EXPECT_THAT(screenText(), HasSubstr("Show the norm values"));
    menu.close();
    EXPECT_THAT(screenText(), Not(HasSubstr("norm values")));

    window->menuBar()->setActiveAction(menu.menuAction());
    menu.setActiveAction(menu.actions().at(1));
    QTest::keyClick(&menu, Qt::Key_F1);
    const auto* manual = window->findChild<QTextBrowser*>();
    ASSERT_TRUE(manual);
    EXPECT_THAT(manual->source().toString().toStdString(), EndsWith("VHELPUSA.html#14"));
}

TEST_F(Windows, ActionsStartTheirPrograms) {
    installation.writeBytes("results/VV/xy/QUA.DAT", "");
    installation.writeBytes("results/VV/xy/ROU.DAT", "");
    installation.settings().path(formats::Path::Editor) = "editor -w";
    installation.settings().path(formats::Path::ReportTarget) = installation.folder() + "all.txt";
    open();
    const auto perform = [&](int code) {
        window->perform({static_cast<ActionCode>(code), "", "&Backup now "});
        settle();
    };
    for (const int code : {8, 95, 9, 28, 29, 35, 45, 49, 56, 58, 59, 61, 92, 53}) perform(code);
    perform(32);
    press({enter});
    perform(15);
    press({enter});
    EXPECT_THAT(started(),
                ElementsAre("Backup now.BAT", "Backup now.BAT", "editor|-w", "COMMAND.COM", "6ADMIN.EXE|-2ROU ~/",
                            "editor|-w|~/all.txt", "DIRSETUP.EXE|./ L=USA", "PORTER.EXE|Z|~/ii/", "CHOOSER.EXE|T|~/ii/",
                            "6VIEWER.EXE|~/", "6INTAKE.EXE|-2~/ FRAG", "editor|-w|~/results/VV/xy/QUA.DAT",
                            "TINTSET.EXE|~/", "BROWSER.EXE|//|~/ii/", "editor|-w|~/ll/USA/1.INF",
                            "editor|-w|~/ll/USA/STAND", "BROWSER.EXE|//|~/ii/"));
    EXPECT_EQ(selection(), "Apples");
}

TEST_F(Windows, AnImportAsksForAnotherCodeUntilOneIsFree) {
    const std::string stick = installation.folder() + "stick";
    base::createFolder(stick);
    const auto chooses = [](const std::string& path) {
        return [=](const OpenDialog& dialog) { dialog.choosePath(path); };
    };
    const auto typesOther = [](const OpenDialog& dialog) {
        dialog.press(Qt::Key_End);
        dialog.type(" b");
        dialog.click("OK");
    };
    open();
    user.will({chooses(stick), reads("no exported person data"), clicks("OK"), chooses(stick), reads("completed")});
    pick("Import");
    pick("Export");
    user.will({chooses(stick), clicks("OK"), clicks("OK"), typesOther,
               reads("completed \n\nThe person now has the code K12_B."), chooses(stick + "/K12"), clicks("Cancel")});
    pick("Import");
    pick("Import");
    EXPECT_EQ(installation.readBytes("codes/K12_B"), installation.readBytes("codes/K12"));

    // A typed code is made fit to be one, and the person is named under the code made of it.
    user.will({chooses(stick + "/K12"),
               [](const OpenDialog& dialog) {
                   dialog.type("../x1");
                   dialog.click("OK");
               },
               reads("The person now has the code ___X1.")});
    pick("Import");
    EXPECT_EQ(installation.readBytes("codes/___X1"), installation.readBytes("codes/K12"));
}

TEST_F(Windows, AnImportIntoADataFolderOfItsOwnCodesTakesNoCodeWhoseSeriesIsTheInstallationPersonsToo) {
    using formats::Path;
    // A data folder with person codes of its own, whose series folder is the installation's, as it is set up.
    const std::string group = installation.folder() + "gruppe/";
    formats::VvorSettings settings = installation.settings();
    settings.path(Path::PersonCodes) = group + "codes/";
    settings.path(Path::Exchange) = group + "ii/";
    settings.path(Path::Results) = group + "results/";
    settings.path(Path::ReportTarget) = group + "results/r/*";
    for (const char* folder : {"codes", "results/r", "results/vv"}) base::createFolder(group + folder);
    std::filesystem::copy(installation.path("ii"), group + "ii");
    formats::WriteVvor(group, settings);
    installation.writeBytes("series/PS/LW01", "Lena's series");
    formats::writePersonCodeFile(installation.path("codes"), {.name = "Lena Wolf", .values = {50, 2}, .code = "LW01"},
                                 base::CodePage::Oem850);
    // Someone else of the same code, exported with a series of theirs.
    installation.writeBytes("stick/LW01/code/LW01", installation.readBytes("codes/LW01"));
    installation.writeBytes("stick/LW01/PS/LW01", "the other series");
    state.vvorDirectory = group;

    open();
    std::string asked;
    user.will({[&](const OpenDialog& dialog) { dialog.choosePath(installation.folder() + "stick/LW01"); },
               [&](const OpenDialog& dialog) {
                   asked = dialog.text();
                   dialog.press(Qt::Key_End);
                   dialog.type("B");
                   dialog.click("OK");
               },
               reads("The person now has the code LW01B.")});
    pick("Import");
    EXPECT_THAT(asked, HasSubstr(state.texts[LanguageText::codeInUse]));
    EXPECT_EQ(installation.readBytes("series/PS/LW01"), "Lena's series");
    EXPECT_EQ(installation.readBytes("series/PS/LW01B"), "the other series");
    EXPECT_TRUE(base::fileExists(group + "codes/LW01B"));
    EXPECT_FALSE(base::fileExists(group + "codes/LW01"));

    // The installation's Karl Weiß has no series yet, but would share the one that either person of his code starts.
    formats::writePersonCodeFile(installation.path("codes"), {.name = "Karl Weiss", .values = {61, 1}, .code = "KW04"},
                                 base::CodePage::Oem850);
    installation.writeBytes("stick/KW04/code/KW04", installation.readBytes("codes/KW04"));
    installation.writeBytes("stick/KW04/PS/KW04", "a series of his namesake");
    asked.clear();
    user.will({[&](const OpenDialog& dialog) { dialog.choosePath(installation.folder() + "stick/KW04"); },
               [&](const OpenDialog& dialog) {
                   asked = dialog.text();
                   dialog.press(Qt::Key_End);
                   dialog.type("B");
                   dialog.click("OK");
               },
               reads("The person now has the code KW04B.")});
    pick("Import");
    EXPECT_THAT(asked, HasSubstr(state.texts[LanguageText::codeInUse]));
    EXPECT_FALSE(base::fileExists(installation.path("series/PS/KW04")));
    EXPECT_EQ(installation.readBytes("series/PS/KW04B"), "a series of his namesake");
    EXPECT_FALSE(base::fileExists(group + "codes/KW04"));
}

/// The main window in each language.
class WindowsIn : public Windows, public WithParamInterface<const char*> {
public:
    WindowsIn() : Windows(GetParam()) {}

    bool german() const { return std::string(GetParam()) == "D"; }

    /// What the import says of a code whose files are still there, though no person has it.
    std::string refusal(const std::string& code, const std::vector<std::string>& files) const {
        return (german() ? "Keine Person hat den Code " + code + ", aber seine Dateien sind noch da:\n"
                         : "No person has the code " + code + ", but its files are still there:\n") +
               base::join(files, "\n") +
               (german() ? "\nBitte wählen Sie einen anderen Code." : "\nPlease choose another code.");
    }

    DialogUser::Step says(const std::string& text) const {
        return [=, this](const OpenDialog& dialog) {
            EXPECT_THAT(dialog.text(), HasSubstr(text));
            dialog.click(state.texts[ButtonText::ok]);
        };
    }

    /// Answers the question for another code.
    DialogUser::Step typesOtherCode(const std::string& code) const {
        return [=, this](const OpenDialog& dialog) {
            EXPECT_THAT(dialog.text(), HasSubstr(state.texts[LanguageText::codeInUse]));
            // The code proposed is selected, so the typing takes its place.
            dialog.type(code);
            dialog.click(state.texts[ButtonText::ok]);
        };
    }

    /// An export of a person under `code`, with a series, a report and a value history of hers.
    void exportOf(const std::string& code) {
        const std::string top = "stick/" + code + '/';
        base::createFolder(installation.path(top + "code"));
        formats::writePersonCodeFile(installation.path(top + "code"),
                                     {.name = "Karin Zwölfer", .values = {44, 2}, .code = code},
                                     base::CodePage::Oem850);
        installation.writeBytes(top + "PS/" + code, "her series");
        installation.writeBytes(top + "R/" + code + ".REP", "her report");
        installation.writeBytes(top + "VV/3", "her values");
    }

    std::string completed(const std::string& code) const {
        return std::string("ASCII-files completed \n\n") +
               (german() ? "Die Person hat nun den Code " : "The person now has the code ") + code + '.';
    }
};

TEST_P(WindowsIn, AnImportTakesNoCodeWhoseFilesAreStillThereThoughNoPersonHasItAndNamesThem) {
    // What deletions left, or files whose code file was removed by hand: a report, a series, a personal folder, and a
    // report that waits for the report file, which the next start would write.
    const std::vector<std::pair<std::string, std::string>> left{
        {"results/R/LS01.REP", "REPORT OF AN EARLIER LS01"},
        {"series/PS/LS02", "series of an earlier LS02"},
        {"results/VV/LS03/3", "values of an earlier LS03"},
        {"results/REPORTS.waiting", ">" + installation.path("results/R/LS04.REP") + "\n|AN EARLIER LS04\n"}};
    exportOf("LS01");
    open();
    // Once the program has started, which adds what waits.
    for (const auto& [file, bytes] : left) installation.writeBytes(file, bytes);
    // The exported code itself is refused, and so is each code typed after.
    user.will({[&](const OpenDialog& dialog) { dialog.choosePath(installation.path("stick/LS01")); },
               says(refusal("LS01", {installation.path("results/R/LS01.REP")})), typesOtherCode("LS02"),
               says(refusal("LS02", {installation.path("series/PS/LS02")})), typesOtherCode("LS03"),
               says(refusal("LS03", {installation.path("results/VV/LS03")})), typesOtherCode("LS04"),
               says(refusal("LS04", {installation.path("results/REPORTS.waiting")})), typesOtherCode("LS05"),
               says(completed("LS05"))});
    pick(ActionCode::ImportPerson);
    for (const auto& [file, bytes] : left) EXPECT_EQ(installation.readBytes(file), bytes) << file;
    EXPECT_THAT(base::listFiles(installation.path("results/VV/LS03")), ElementsAre("3"));
    for (const char* code : {"LS01", "LS02", "LS03", "LS04"})
        EXPECT_FALSE(installation.has("codes/" + std::string(code)));
    EXPECT_FALSE(installation.has("series/PS/LS01"));
    EXPECT_EQ(installation.readBytes("codes/LS05"), installation.readBytes("stick/LS01/code/LS01"));
    EXPECT_EQ(installation.readBytes("series/PS/LS05") + installation.readBytes("results/R/LS05.REP") +
                  installation.readBytes("results/VV/LS05/3"),
              "her seriesher reporther values");
}

TEST_P(WindowsIn, AnImportIntoADataFolderOfTheInstallationsCodesTakesNoCodeWhoseFilesTheInstallationStillHas) {
    using formats::Path;
    // A data folder that shares the installation's person codes, with series and results of its own.
    const std::string apart = installation.folder() + "apart/";
    const formats::VvorSettings settings = dataFolderSharingTheCodes(installation.settings(), apart);
    state.vvorDirectory = apart;
    // A person of the installation is one of the data folder's too: what is left of LM01 there would be hers.
    installation.writeBytes("series/PS/LM01", "an earlier series");
    installation.writeBytes("results/VV/LM01/3", "earlier values");
    exportOf("LM01");

    open();
    user.will({[&](const OpenDialog& dialog) { dialog.choosePath(installation.path("stick/LM01")); },
               says(refusal("LM01", {installation.path("series/PS/LM01"), installation.path("results/VV/LM01")})),
               typesOtherCode("LM02"), says(completed("LM02"))});
    pick(ActionCode::ImportPerson);
    EXPECT_EQ(installation.readBytes("series/PS/LM01"), "an earlier series");
    EXPECT_EQ(installation.readBytes("results/VV/LM01/3"), "earlier values");
    EXPECT_FALSE(base::folderExists(apart + "results/vv/LM01"));
    EXPECT_TRUE(installation.has("codes/LM02"));
    EXPECT_EQ(base::readFile(apart + "series/PS/LM02") + base::readFile(apart + "results/r/LM02.REP") +
                  base::readFile(apart + "results/vv/LM02/3"),
              "her seriesher reporther values");
}

// Beside its namesake, the folder typed is the one used: "Sp " and not "Sp" is the folder that the import takes its
// person from, that the export writes into and whose pictures the picture list shows.
TEST_P(WindowsIn, AFolderTypedBesideItsNamesakeIsTheOneImportedFromExportedIntoAndListed) {
    using Ui = const OpenDialog&;
    const std::string stick = installation.folder() + "stick";
    exportOf("ZZ07");
    exportOf("ZZ08");
    // As the host names them: a suite path would take the namesake that is there.
    for (const char* name : {"Sp ", "Sp"}) std::filesystem::create_directory(stick + "/" + name);
    std::filesystem::rename(stick + "/ZZ07", stick + "/Sp /ZZ07");
    std::filesystem::rename(stick + "/ZZ08", stick + "/Sp/ZZ08");
    std::ofstream(stick + "/Sp /blank.BMP").flush();
    std::ofstream(stick + "/Sp/bare.BMP").flush();
    open();
    const auto typesBlank = [&](Ui ui) {
        test::typesFileName(stick, "Sp ")(ui.widget());
        QApplication::processEvents();
    };

    user.will({typesBlank, clicks(state.texts[ButtonText::ok]), says("ASCII-files completed")});
    pick(ActionCode::ImportPerson);
    EXPECT_EQ(installation.readBytes("codes/ZZ07"), installation.readBytes("stick/Sp /ZZ07/code/ZZ07"));
    EXPECT_FALSE(installation.has("codes/ZZ08"));

    std::string exported;
    user.will({[&](Ui ui) {
                   exported = ui.rows().at(0);
                   ui.click(state.texts[ButtonText::ok]);
               },
               typesBlank, says("ASCII-files completed")});
    pick(ActionCode::ExportPerson);
    EXPECT_TRUE(std::filesystem::exists(stick + "/Sp /" + exported + "/code/" + exported)) << exported;
    EXPECT_THAT(base::listFolders(stick + "/Sp/"), ElementsAre("ZZ08"));

    user.will({typesBlank, [&](Ui ui) {
                   EXPECT_THAT(ui.text(), HasSubstr(stick + "/Sp /*.BMP"));
                   EXPECT_THAT(ui.rows(), ElementsAre("blank.BMP"));
                   ui.click(state.texts[LanguageText::cancel]);
               }});
    pick(ActionCode::PictureList);
}

/// The words of the manual's topic that begins at the anchor, up to the next heading, without markup.
std::string manualTopic(const std::string& manual, int anchor) {
    const size_t start = manual.find(base::format("<a name=\"%d\">", anchor));
    if (start == std::string::npos) return {};
    const std::string topic = manual.substr(start, manual.find("<h", start) - start);
    return base::trim(
        std::regex_replace(std::regex_replace(topic, std::regex("<[^>]*>"), ""), std::regex("\\s+"), " "));
}

// A sentence of the manual is a promise: what it says of these items, while the person has no such runs or report,
// is what they do.
TEST_P(WindowsIn, TheManualSaysWhatTheSideResultItemsShowWhileThePersonHasNone) {
    const std::string message = german() ? "Es sind noch keine Werte gespeichert." : "No values have been stored yet.";
    const std::string manual = installation.readBytes("VHELP" + std::string(GetParam()) + ".html");
    open();
    for (const ActionCode code :
         {ActionCode::OpenQuadrantResults, ActionCode::OpenLateralityResults, ActionCode::ViewMazeResults,
          ActionCode::ViewSaucerResults, ActionCode::ViewRouteResults}) {
        SCOPED_TRACE(static_cast<int>(code));
        std::string shown;
        user.will({[&](const OpenDialog& dialog) {
            shown = base::trim(base::replace(dialog.text(), "\n", " "));
            dialog.click(state.texts[ButtonText::ok]);
        }});
        pick(code);
        EXPECT_EQ(shown, message);
        EXPECT_THAT(manualTopic(manual, static_cast<int>(code)), HasSubstr(message));
    }
    EXPECT_THAT(started(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, WindowsIn, Values("USA", "D"), [](const auto& info) { return info.param; });

/// Each dialog that chooses where data go to or come from, in each language.
class ChosenPaths : public Windows, public WithParamInterface<const char*> {
public:
    ChosenPaths() : Windows(GetParam()) {}

    bool german() const { return std::string(GetParam()) == "D"; }
};

TEST_P(ChosenPaths, ANameThatTheSuiteWouldTakeForAnotherIsRefusedWithItsCharactersNamed) {
    using Step = DialogUser::Step;
    using Ui = const OpenDialog&;
    // The suite reads a backslash as a separator, so "x\y" would be "x/y"; a quote would end a quoted path.
    const std::string chosen = installation.folder() + "chosen/";
    const struct {
        std::string name;
        std::string characters;
    } names[]{{"x\\y", "\\"}, {"a\"b;c", "\""}};
    // Made past the suite's paths, which would make "x/y" of the first.
    for (const auto& each : names) std::filesystem::create_directories(chosen + each.name);
    base::createFolder(chosen + "x/y");
    for (const char* picture : {"bmp/own/a.BMP", "bmp/own/b.BMP"}) installation.writeBytes(picture, "");
    installation.settings().toolFlags.set(formats::Tool::Admin);
    installation.settings().toolFlags.set(formats::Tool::Chooser);
    open();
    const Texts& texts = state.texts;
    const auto choosesPath = [](const std::string& path) -> Step { return [=](Ui ui) { ui.choosePath(path); }; };
    const std::string yes = german() ? "Ja" : "Yes";
    const std::string no = german() ? "Nein" : "No";
    const std::string results = texts[MenuText::firstPathLabel + static_cast<int>(formats::Path::Results)];
    const struct {
        std::string dialog;
        ActionCode action;
        /// Added to the folder: the file chosen in it.
        std::string file;
        std::function<std::vector<Step>(const std::string& path)> steps;
        /// A typed path is written as the suite writes paths, where a backslash is a separator.
        bool typed = false;
    } dialogs[]{
        {"backup", ActionCode::Backup, "",
         [&](auto path) {
             return std::vector{clicks(no), choosesPath(path)};
         }},
        {"restore", ActionCode::Backup, "",
         [&](auto path) {
             return std::vector{clicks(yes), choosesPath(path)};
         }},
        {"export", ActionCode::ExportPerson, "",
         [&](auto path) {
             return std::vector{clicks("OK"), choosesPath(path)};
         }},
        {"import", ActionCode::ImportPerson, "", [&](auto path) { return std::vector{choosesPath(path)}; }},
        {"picture folder", ActionCode::PictureList, "", [&](auto path) { return std::vector{choosesPath(path)}; }},
        {"picture list", ActionCode::PictureList, "/own.lst",
         [&](auto path) {
             const Step savesAll = [&](Ui ui) {
                 ui.click(texts[LanguageText::selectAll]);
                 ui.click(texts[LanguageText::saveAs]);
                 ui.click(texts[LanguageText::cancel]);
             };
             return std::vector{choosesPath(installation.path("bmp/own")), savesAll, choosesPath(path)};
         }},
        {"norms booklet", ActionCode::NormsBooklet, "/NORMS.txt",
         [&](auto path) { return std::vector{choosesPath(path)}; }},
        {"legend", ActionCode::ExerciseLegend, "/Legenda.txt",
         [&](auto path) { return std::vector{choosesPath(path)}; }},
        {"indications", ActionCode::IndicationText, "/bookofi.txt",
         [&](auto path) { return std::vector{choosesPath(path)}; }},
        {"paths", ActionCode::Paths, "",
         [&](auto path) {
             return std::vector<Step>{[=](Ui ui) {
                 ui.fill(results, path);
                 ui.click("OK");
                 ui.click(texts[LanguageText::cancel]);
             }};
         },
         true},
    };
    for (const auto& each : dialogs) {
        for (const auto& [name, characters] : names) {
            if (each.typed && characters == "\\") continue;
            const std::string path = chosen + name + each.file;
            // The typed folder is stored with its closing separator.
            const std::string shown = path + (each.typed ? "\\" : "");
            std::vector<Step> steps = each.steps(path);
            steps.push_back(
                reads(german() ? "Die Dateien des Programms können diese Zeichen des Pfads nicht "
                                 "aufnehmen: " +
                                     characters + "\n" + shown + "\nBitte wählen Sie einen Pfad ohne diese Zeichen."
                               : "The suite's files cannot hold these characters of the path: " + characters + "\n" +
                                     shown + "\nPlease choose a path without them."));
            user.will(steps);
            window->perform({each.action, "", each.dialog});
            settle();
            EXPECT_THAT(started(), IsEmpty()) << each.dialog << ' ' << name;
        }
    }
    for (const std::string folder : {"x\\y", "a\"b;c", "x/y"})
        EXPECT_TRUE(std::filesystem::is_empty(chosen + folder)) << folder;
    EXPECT_FALSE(installation.has("codes/Y")) << "no person is imported";
    EXPECT_EQ(savedSettings().path(formats::Path::Results), state.settings.path(formats::Path::Results));
    EXPECT_THAT(state.settings.path(formats::Path::Results), Not(HasSubstr("chosen")));
}

TEST_P(ChosenPaths, APictureListThatCannotBeWrittenThereIsRefusedAndTheProgramGoesOn) {
    using Ui = const OpenDialog&;
    for (const char* picture : {"bmp/own/a.BMP", "bmp/own/b.BMP"}) installation.writeBytes(picture, "");
    const std::string lists = installation.folder() + "lists";
    base::createFolder(lists);
    open();
    const Texts& texts = state.texts;
    // The drive takes no name longer than 255 bytes.
    const std::string longest = std::string(252, 'n') + ".lst";
    const auto types = [](const std::string& folder, const std::string& name) {
        return [=](Ui ui) {
            test::typesFileName(folder, name)(ui.widget());
            QApplication::processEvents();
        };
    };
    const auto saves = [&](Ui ui) {
        ui.click(texts[LanguageText::selectAll]);
        ui.click(texts[LanguageText::saveAs]);
        ASSERT_TRUE(ui.isOpen());
        EXPECT_EQ(ui.widget().findChild<QListWidget*>()->selectedItems().size(), 2);
        ui.click(texts[LanguageText::saveAs]);
    };
    user.will({[&](Ui ui) { ui.choosePath(installation.path("bmp/own")); }, saves, types(lists, longest),
               [&](Ui ui) {
                   // The name is shown whole, over as many lines as it needs.
                   EXPECT_THAT(base::replace(ui.text(), "\u200B", ""),
                               HasSubstr(german() ? "Die Bilderliste ließ sich nicht speichern als\n" + lists + "/" +
                                                        longest + "\nDer Name ist zu lang."
                                                  : "The picture list could not be saved as\n" + lists + "/" + longest +
                                                        "\nThe name is too long."));
                   ui.click("OK");
               },
               types(lists, "own.lst")});
    pick(ActionCode::PictureList);
    EXPECT_TRUE(window->isVisible());
    EXPECT_THAT(started(), ElementsAre(HasSubstr("~/lists/own.lst")));
    EXPECT_EQ(installation.readBytes("lists/own.lst"), "2 elements\r\nown\\a.BMP,n1,*\r\nown\\b.BMP,n2,*\r\n***");
    EXPECT_THAT(base::listFiles(lists + "/", "*", base::HiddenNames::Listed), ElementsAre("own.lst"));
    // In the window code page, as the main program writes it.
    EXPECT_THAT(base::decode(installation.readBytes("ii/errwin.dat"), base::ansiPage(state.codePage())),
                EndsWith(",File " + lists + "/" + longest +
                         " could not be created (All or part of the path is invalid.)\n ENO0000\r\n"));
    base::removeFile(installation.path("ii/errwin.dat"));
}

// A folder's name longer than the drive takes is said to be too long where it is typed, and the chooser stays open for
// another: nothing is saved, restored, exported, imported or listed.
TEST_P(ChosenPaths, AFolderNameTooLongForTheDriveIsSaidToBeSoInEveryFolderChooser) {
    using Step = DialogUser::Step;
    using Ui = const OpenDialog&;
    for (const char* picture : {"bmp/own/a.BMP", "bmp/own/b.BMP"}) installation.writeBytes(picture, "");
    open();
    const std::string name(300, 'l');
    const std::string yes = german() ? "Ja" : "Yes";
    const std::string no = german() ? "Nein" : "No";
    const std::string told = name + "\n" + (german() ? "Der Name ist zu lang." : "The name is too long.");
    const struct {
        std::string dialog;
        ActionCode action;
        std::vector<Step> before;
    } dialogs[]{{"backup", ActionCode::Backup, {clicks(no)}},
                {"restore", ActionCode::Backup, {clicks(yes)}},
                {"export", ActionCode::ExportPerson, {clicks(state.texts[ButtonText::ok])}},
                {"import", ActionCode::ImportPerson, {}},
                {"picture folder", ActionCode::PictureList, {}}};
    for (const auto& each : dialogs) {
        SCOPED_TRACE(each.dialog);
        bool stayedOpen = false;
        std::vector<Step> steps = each.before;
        steps.push_back([&](Ui ui) {
            test::typesFileName(installation.folder(), name)(ui.widget());
            QApplication::processEvents();
            stayedOpen = ui.isOpen();
            ui.widget().reject();
        });
        steps.push_back([&](Ui ui) {
            EXPECT_THAT(base::replace(ui.text(), "\u200B", ""), HasSubstr(told));
            ui.click("OK");
        });
        user.will(steps);
        window->perform({each.action, "", each.dialog});
        settle();
        EXPECT_TRUE(stayedOpen);
    }
    EXPECT_THAT(started(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ChosenPaths, Values("USA", "D"), [](const auto& info) { return info.param; });

TEST_F(Windows, AClientsDamagedFileIsNamedAndTheProgramGoesOnWithThePersonChosenBefore) {
    // As a copy that broke off leaves it: in the middle of the values.
    installation.writeBytes("codes/CUT", "Carl Cut\r\n34,1,0,0,0");
    const std::string stick = installation.folder() + "stick";
    installation.writeBytes("stick/CUT/code/CUT", installation.readBytes("codes/CUT"));
    const std::string exported = stick + "/CUT\\code\\CUT";
    open();
    const std::string codeFile = state.settings.path(formats::Path::PersonCodes) + "CUT";
    user.will({typesCode});
    pick(ActionCode::ChoosePerson);
    user.will({[](const OpenDialog& dialog) {
                   dialog.type("cut");
                   dialog.click("OK");
                   EXPECT_TRUE(dialog.isOpen());
                   EXPECT_THAT(dialog.text(), Not(HasSubstr("not known")));
                   dialog.click("Cancel");
               },
               reads("MAIN:input past end\n" + codeFile),
               reads("This person's file is damaged and cannot be read:\n" + codeFile +
                     "\n\nThe person chosen before stays chosen.")});
    pick(ActionCode::ChoosePerson);
    EXPECT_EQ(state.person.code, "K12");
    EXPECT_EQ(installation.readLines("ii/P.DAT").back(), "\"K12\"");

    // Noise with a few line breaks, as a failing disk leaves it, holds nobody either: no "Mr/Ms , 0 years".
    installation.writeBytes("codes/NOISE", "\x8f\x01zq\x7f\xe1 \xb0\xde\r\n\xfe\xfd,,7x\x02\n\x13\x14\x15\x9c\x22\r\n");
    const std::string noiseFile = state.settings.path(formats::Path::PersonCodes) + "NOISE";
    user.will({[](const OpenDialog& dialog) {
                   dialog.type("noise");
                   dialog.click("OK");
                   EXPECT_TRUE(dialog.isOpen());
                   EXPECT_THAT(dialog.text(), AllOf(Not(HasSubstr("not known")), Not(HasSubstr("years"))));
                   dialog.click("OK");
                   dialog.click("Cancel");
               },
               reads("MAIN:invalid person file\n" + noiseFile),
               reads("This person's file is damaged and cannot be read:\n" + noiseFile +
                     "\n\nThe person chosen before stays chosen."),
               reads("MAIN:invalid person file\n" + noiseFile),
               reads("This person's file is damaged and cannot be read:\n" + noiseFile)});
    pick(ActionCode::ChoosePerson);
    EXPECT_EQ(state.person.code, "K12") << "the runs that follow are stored under the person chosen before";
    EXPECT_EQ(installation.readLines("ii/P.DAT").back(), "\"K12\"");

    user.will({[&](const OpenDialog& dialog) { dialog.choosePath(stick + "/CUT"); },
               reads("MAIN:input past end\n" + exported),
               reads("This person's file is damaged and cannot be read:\n" + exported +
                     "\n\nThis person has not been imported; nothing has been copied.")});
    pick(ActionCode::ImportPerson);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(installation.has("stick/CUT.IMP"));
    EXPECT_THAT(started(), IsEmpty()) << "the tables' helper is not started either";
    EXPECT_THAT(installation.errorLog(), SizeIs(8)) << "two lines for each of the four refusals";
    installation.remove("ii/errwin.dat");

    // Mended, the person comes in; what the import leaves out is named.
    installation.remove("codes/CUT");
    installation.writeBytes("stick/CUT/code/CUT", "Carl Cut\r\n34,1,0,0,0,0,0,0,0\r\n\"\"\r\n");
    base::createFolder(stick + "/CUT/VV");
    std::ofstream(installation.path("stick/CUT/VV/") + "..\\CUT") << "no history";
    user.will({[&](const OpenDialog& dialog) { dialog.choosePath(stick + "/CUT"); },
               reads("ASCII-files completed \n\nThese files of " + stick +
                     "/CUT\\VV\\ have not been copied, since their names are not plain file names:\n..\\CUT")});
    pick(ActionCode::ImportPerson);
    EXPECT_TRUE(installation.has("codes/CUT"));
}

TEST_F(Windows, ANewPersonWhoseFileTheEntryLeftUnreadableLeavesThePersonChosenBefore) {
    open();
    const std::string before = state.person.code;
    const std::string file = base::resolvePath(state.settings.exchangeFile(formats::personFileName));
    willRun({[&] { installation.writeBytes("ii/P.DAT", "Eve\r\n"); }});
    user.will({reads("MAIN:input past end\n"), reads("The person entry left no readable data of the new person in:\n" +
                                                     file + "\n\nThe person chosen before stays chosen.")});
    window->perform({ActionCode::NewPerson, "", ""});
    settle();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(state.person.code, before);
    EXPECT_EQ(installation.readLines("ii/P.DAT").back(), '"' + before + '"');
    EXPECT_THAT(installation.errorLog(), ElementsAre(HasSubstr("MAIN:input past end"), EndsWith("P.DAT ENO0000")));
    installation.remove("ii/errwin.dat");
}

}  // namespace
}  // namespace hub
