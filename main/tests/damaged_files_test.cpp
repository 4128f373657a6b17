#include <gmock/gmock.h>

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "base/text.h"
#include "main/person/person.h"
#include "main/series/series_runner.h"
#include "main/state/start_up.h"
#include "main/tests/stand_ins.h"
#include "main/windows/main_window.h"
#include "testing/damage.h"
#include "testing/message_boxes.h"

namespace hub {
namespace {

using namespace testing;

/// Goes through the real windows: a series with its feedback and history, then every menu item.
class Tour : private WindowHost {
public:
    explicit Tour(StandIns& standIns) : WindowHost(standIns), standIns_(standIns) {}

    [[noreturn]] void takeAndExit() {
        alarm(120);
        test::offscreenApplication();
        QTimer closer;
        closer.callOnTimeout([] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->done(QDialog::Rejected);
        });
        closer.start(1);

        ProgramState state{.host = *this, .vvorDirectory = standIns_.installation.folder()};
        loadInstallation(state);
        MainWindow window(state, *this);
        window.begin("");
        ReadPersonCodeFile(state, "K12");
        standIns_.willRun({standIns_.scores(5)});
        startSeries(window.session(), standardSeriesPath(state, '0'), SeriesOrigin::Standard);
        settle(window);
        for (const Menu& menu : std::vector(state.menu.menus)) {
            for (const MenuItem& item : menu.items) visit(window, item.action);
        }
        window.perform({.action = ActionCode::Quit});
        std::_Exit(0);
    }

private:
    static void press(MainWindow& window, Qt::Key key) {
        if (QWidget* focus = window.focusWidget()) QTest::keyClick(focus, key);
        QApplication::processEvents();
    }

    static void settle(MainWindow& window) {
        while (!window.menuBar()->isEnabled()) press(window, Qt::Key_Return);
    }

    static void visit(MainWindow& window, ActionCode action) {
        using enum ActionCode;
        // These would end the tour, or only hold it up.
        if (action == Quit || action == Questionnaire || action == ColourSetup) return;
        window.perform(window.session().state.menu.find(action).value_or(MenuCommand{}));
        if (action == ExerciseBoard) press(window, Qt::Key_F1);
        if (action == Themes || action == ValueHistory || action == Norms) press(window, Qt::Key_Return);
        if (action == ValueHistory || action == Norms) press(window, Qt::Key_Return);
        press(window, Qt::Key_Escape);
        settle(window);
    }

    void showMessage(const std::string&, const std::string&) override { told_ = true; }
    void abort(int exitCode) override { told_ ? std::_Exit(exitCode) : std::abort(); }

    StandIns& standIns_;
    bool told_ = false;
};

void prepare(const StandIns& standIns) {
    standIns.writeSeries("series/S0", {"1,1", "94"});
    standIns.installation.writeLines("results/v/1", {"   3.0000,01.02.2025,10:00:00,101"});
    standIns.installation.writeLines("ii/FB.DAT", {"A line."});
}

bool endedByItself(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) <= EXIT_FAILURE;
}

// Each tour has a process of its own, since an error ends the program on the spot. The suffix of the name makes this
// test run before any other has started the toolkit.
TEST(DamagedFilesDeathTest, EndInTheMainProgramsOwnMessageOrDoNoHarm) {
    std::set<std::string> files;
    {
        StandIns intact;
        prepare(intact);
        files = test::filesReadDuring(intact.installation,
                                      [&] { EXPECT_EXIT(Tour(intact).takeAndExit(), ExitedWithCode(0), ""); });
        files.insert({"results/GW.DBF", "results/EW.DBF", "results/SW.DBF"});
        ASSERT_THAT(files, IsSupersetOf({"VVOR", "dbf/NORMS.DBF", "results/v/1", "ll/USA/TH.INF", "ll/USA/ET.INF"}));
    }
    std::erase_if(files, [](const std::string& name) { return name.starts_with("series/") && name != "series/S0"; });

    for (int round = 0; round < test::rounds(); ++round) {
        base::Random random(round);
        for (const std::string& file : files) {
            for (const test::Damage damage : test::everyDamage) {
                StandIns standIns;
                prepare(standIns);
                if (!standIns.installation.has(file)) break;
                SCOPED_TRACE(damageFile(standIns.installation, file, damage, random));
                // A sanitizer ends the program with the same code as its own error path does.
                EXPECT_EXIT(Tour(standIns).takeAndExit(), endedByItself,
                            Matcher<const std::string&>(Not(ContainsRegex("Sanitizer|runtime error"))));
            }
        }
    }
}

}  // namespace
}  // namespace hub
