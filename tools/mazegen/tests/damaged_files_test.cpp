#include <gmock/gmock.h>

#include <QApplication>

#include "platform/qt/application.h"
#include "testing/damage.h"
#include "testing/message_boxes.h"
#include "testing/random_widgets.h"
#include "tools/mazegen/error_box.h"
#include "tools/mazegen/main_window.h"
#include "tools/mazegen/maze_list.h"
#include "tools/mazegen/texts.h"

namespace mazegen {
namespace {

using testing::HasSubstr;

// As the program starts: the settings and the palette are read, and what fails is named in the tool's own box.
TEST(DamagedFiles, EndInTheToolsOwnMessageOrDoNoHarm) {
    test::startWidgets();
    platform::qt::ensureApplication();
    int refused = 0;
    test::forEachDamagedFile([](test::Installation& home) { home.useFullPaths(); },
                             [&](const test::Installation& home, int) {
                                 std::string currentFile;
                                 Folders folders;
                                 try {
                                     folders = readFolders(home.folder(), currentFile);
                                 } catch (const std::exception& error) {
                                     ++refused;
                                     EXPECT_THAT(errorMessage("form1:load", error, currentFile),
                                                 HasSubstr("Mazegen,form1:load,"));
                                     return;
                                 }
                                 MainWindow window(textsFor(folders.languageCode), folders);
                                 std::vector<std::string> told;
                                 window.prompts.tell = [&](const std::string& message) { told.push_back(message); };
                                 window.prompts.yesNo = [](const std::string&) { return false; };
                                 window.show();
                                 QApplication::processEvents();
                                 window.saveAs();
                                 EXPECT_EQ(told.size(), 1u) << "nothing accepted yet";
                                 window.quit();
                                 EXPECT_TRUE(window.ended());
                             });
    EXPECT_GT(refused, 0) << "a missing settings file is refused";
}

}  // namespace
}  // namespace mazegen
