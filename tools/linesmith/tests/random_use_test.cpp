// Whatever clicks and keys reach the picture editor's window, menus and dialogs, it ends as a user ends it, and every
// picture file it has saved opens again.

#include <gmock/gmock.h>

#include <filesystem>

#include "base/file.h"
#include "base/text.h"
#include "formats/vvor.h"
#include "platform/qt/application.h"
#include "testing/message_boxes.h"
#include "testing/random_tool.h"
#include "testing/random_widgets.h"
#include "testing/scratch_folder.h"
#include "testing/widget_checks.h"
#include "tools/linesmith/document.h"
#include "tools/linesmith/main_window.h"
#include "tools/linesmith/tests/editor_folder.h"

namespace linesmith {
namespace {

TEST(RandomUse, EndsNormallyAndEverySavedPictureFileOpensAgain) {
    test::startWidgets();
    platform::qt::ensureApplication();
    test::ScratchFolder scratch;
    const std::string folder = scratch.path().string();
    test_support::writeEditorFolder(scratch);
    scratch.write("vec/signs.vec",
                  "3  /c,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,\r\nK4,\r\n*circle\r\n10,0,\r\n10,90,\r\n"
                  "*corner\r\nB4,0,K2,\r\n*dot\r\n**\r\nnote");
    const test::KeptFiles kept(folder);

    for (int start = 0; start < 4; ++start) {
        const QSize screen = test::testScreens.at(static_cast<size_t>(start) % test::testScreens.size());
        SCOPED_TRACE(base::format("%d, %d x %d", start, screen.width(), screen.height()));
        test::WidgetChecks checks("linesmith", screen);
        MainWindow window(Installation{.vvorFolder = folder, .screen = {screen.width(), screen.height()}});
        if (!test::showOnScreen(window, screen)) continue;
        ASSERT_TRUE(window.start());
        if (start % 2 == 0) {
            ASSERT_TRUE(window.openFile(scratch / "vec/signs.vec"));
        }
        test::RandomWidgets user(window, scratch / "vec", {"signs.vec", "new.vec", "Object1.vec"}, start);
        user.checks = &checks;
        user.use(400);
        EXPECT_TRUE(user.close([&] { return !window.isVisible(); }));
        EXPECT_THAT(checks.faults(), testing::IsEmpty());
    }
    kept.expectNothingLost();
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path() / "vec")) {
        EXPECT_NO_THROW(loadDocument(entry.path().string())) << entry.path();
    }
}

}  // namespace
}  // namespace linesmith
