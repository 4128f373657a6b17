// Whatever clicks and keys reach the maze generator's window, menus and dialogs, it ends as a user ends it, and every
// list it has saved reads back whole.

#include <gmock/gmock.h>

#include <filesystem>

#include "base/file.h"
#include "base/text.h"
#include "formats/maze_file.h"
#include "formats/vvor.h"
#include "platform/qt/application.h"
#include "testing/message_boxes.h"
#include "testing/random_tool.h"
#include "testing/random_widgets.h"
#include "testing/scratch_folder.h"
#include "testing/widget_checks.h"
#include "tools/mazegen/main_window.h"
#include "tools/mazegen/tests/installation.h"

namespace mazegen {
namespace {

int mazesIn(const std::string& path) {
    formats::MazeListReader reader(base::readFile(path));
    int mazes = 0;
    for (; !reader.atEnd(); ++mazes) reader.next();
    return mazes;
}

TEST(RandomUse, InBothLanguagesEndsNormallyAndEverySavedListReadsBack) {
    test::startWidgets();
    platform::qt::ensureApplication();
    for (const std::string language : {"D", "USA"}) {
        SCOPED_TRACE(language);
        test_support::Installation installation(language);
        test::ScratchFolder& folder = installation.folder;
        const std::string& vvorFolder = installation.vvorFolder;
        folder.write("ll/d/lab.lst", "*\r\n5,4\r\n0,0,0,1\r\n0,0,0,1\r\n0,0,0,1\r\n0,0,0,1\r\n0,0,0,1\r\n");
        const test::KeptFiles kept(folder.path().string());

        std::string currentFile;
        for (int start = 0; start < 3; ++start) {
            const QSize screen = test::testScreens.at(start);
            SCOPED_TRACE(base::format("%d x %d", screen.width(), screen.height()));
            test::WidgetChecks checks("mazegen, " + language, screen);
            MainWindow window(textsFor(language), readFolders(vvorFolder, currentFile));
            if (!test::showOnScreen(window, screen)) continue;
            test::RandomWidgets user(window, (folder.path() / "ll/d").string(), {"lab.lst", "new.lst"},
                                     10 * start + (language == "D"));
            user.checks = &checks;
            user.use(300);
            EXPECT_TRUE(user.close([&] { return window.ended(); }));
            EXPECT_THAT(checks.faults(), testing::IsEmpty());
        }
        kept.expectNothingLost();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".lst")) {
                EXPECT_NO_THROW(mazesIn(entry.path().string())) << name;
            }
        }
    }
}

}  // namespace
}  // namespace mazegen
