// Whatever clicks and keys reach the text editor's window, menus and dialogs, it ends as a user ends it, with every
// file it can reach whole and its settings readable.

#include <gmock/gmock.h>

#include "base/file.h"
#include "base/text.h"
#include "platform/qt/application.h"
#include "testing/message_boxes.h"
#include "testing/random_tool.h"
#include "testing/random_widgets.h"
#include "testing/scratch_folder.h"
#include "testing/widget_checks.h"
#include "tools/scribe/main_window.h"
#include "tools/scribe/settings_file.h"
#include "tools/scribe/texts.h"

namespace scribe {
namespace {

TEST(RandomUse, InBothLanguagesEndsNormallyAndLosesNoFile) {
    test::startWidgets();
    platform::qt::ensureApplication();
    for (const Texts* texts : {&englishTexts(), &germanTexts()}) {
        test::ScratchFolder scratch;
        const std::string folder = scratch.path().string();
        scratch.write("letter.txt", "Dear Anna,\r\n\xc9\xcd\xbb box\r\n");
        scratch.write("picture.vec", "1  \r\nK4,\r\n*circle\r\n**\r\n");
        const test::KeptFiles kept(folder);
        for (int start = 0; start < 3; ++start) {
            const QSize screen = test::testScreens.at(start);
            SCOPED_TRACE(base::format("%d, %d x %d", start, screen.width(), screen.height()));
            test::WidgetChecks checks(texts == &germanTexts() ? "scribe, German" : "scribe", screen);
            MainWindow window(Installation{.folder = folder, .settingsPath = scratch / "scribe.ini", .texts = texts});
            if (!test::showOnScreen(window, screen)) continue;
            if (start != 1) {
                ASSERT_TRUE(window.openFile(scratch / "letter.txt"));
            }
            test::RandomWidgets user(window, folder, {"letter.txt", "picture.vec", "new.txt"}, start);
            user.checks = &checks;
            user.use(400);
            EXPECT_TRUE(user.close([&] { return !window.isVisible(); }));
            EXPECT_THAT(checks.faults(), testing::IsEmpty());
        }
        kept.expectNothingLost();
        EXPECT_NO_THROW(SettingsFile::load(scratch / "scribe.ini"));
    }
}

}  // namespace
}  // namespace scribe
