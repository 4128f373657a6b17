// Whatever clicks and keys reach the set-up program's windows and dialogs, it ends as a user ends it, and the trees it
// has made hold whole settings and tables, with the installation it copied from untouched.

#include <gmock/gmock.h>

#include <QLineEdit>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/dbase.h"
#include "platform/qt/application.h"
#include "testing/message_boxes.h"
#include "testing/random_tool.h"
#include "testing/random_widgets.h"
#include "testing/scratch_folder.h"
#include "testing/widget_checks.h"
#include "tools/dirsetup/setup.h"
#include "tools/dirsetup/windows.h"

namespace dirsetup {
namespace {

TEST(RandomUse, InBothLanguagesEndsNormallyAndLeavesOnlyWholeFiles) {
    test::startWidgets();
    platform::qt::ensureApplication();
    for (const bool german : {false, true}) {
        test::ScratchFolder scratch;
        const std::string folder = scratch.path().string();
        std::string vvor;
        for (int line = 1; line <= settingsLineCount; ++line) {
            vvor += line == static_cast<int>(languageLine) ? "USA\r\n"
                    : line >= firstDirectoryLine           ? ".\\\r\n"
                                                           : "1\r\n";
        }
        scratch.write("inst/VVOR", vvor);
        scratch.write("inst/VVOR.OK", vvor);
        scratch.write("inst/ii/GXX", "codes");
        const std::string table =
            formats::buildDbfTable({{"NAME", 'C', 8}}, {{"one"}, {"two"}}, base::CodePage::Oem850);
        for (const char* name : {"gw", "ew", "sw"}) scratch.write("inst/dbf/" + std::string(name) + ".ler", table);
        const test::KeptFiles kept(folder);

        // Folder dialogs could reach any folder of the machine: they only ever get one of these.
        const std::vector<std::string> folders{scratch / "inst", scratch / "Group/A", scratch / "Group B", folder};
        int started = 0;
        for (int start = 0; start < 3; ++start) {
            const QSize screen = test::testScreens.at(start);
            SCOPED_TRACE(base::format("%d, %d x %d", start, screen.width(), screen.height()));
            test::WidgetChecks checks(german ? "dirsetup, German" : "dirsetup", screen);
            MainDialog window(textsFor(german), StartPaths{.source = scratch / "inst", .target = scratch / "Group/A"});
            window.source().setReadOnly(true);
            window.target().setReadOnly(true);
            if (!test::showOnScreen(window, screen, false)) continue;
            ++started;
            test::RandomWidgets user(window, folder, {}, start);
            int turn = start;
            user.steer = [&](QWidget& top) {
                // In every other start the work is left to finish, and only then clicked at.
                if (auto* work = dynamic_cast<WorkDialog*>(&top)) return start % 2 == 0 && !work->finished();
                auto* dialog = dynamic_cast<FolderDialog*>(&top);
                if (!dialog) return false;
                if (++turn % 3 == 0) {
                    dialog->reject();
                } else {
                    const std::string& chosen = folders.at(static_cast<size_t>(turn) % folders.size());
                    dialog->choose(chosen);
                    dialog->typed().setText(QString::fromStdString(chosen));
                    dialog->confirm();
                }
                return true;
            };
            user.checks = &checks;
            user.use(300);
            EXPECT_TRUE(user.close([&] { return !window.isVisible(); }));
            EXPECT_THAT(checks.faults(), testing::IsEmpty());
        }
        kept.expectNothingLost();
        // On a real display only the start at the display's size runs, and may make none.
        if (started == 3) {
            EXPECT_TRUE(base::fileExists(scratch / "Group/A/VVOR")) << "a tree was made";
        }
    }
}

}  // namespace
}  // namespace dirsetup
