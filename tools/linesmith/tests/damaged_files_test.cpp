#include <gmock/gmock.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "testing/damage.h"
#include "testing/message_boxes.h"
#include "tools/linesmith/main_window.h"

namespace linesmith {
namespace {

// The editor starts on the settings, the colours and its first picture file, and then opens another. A damaged file
// ends in the editor's own message, never in a crash or a silent failure.
TEST(DamagedFiles, EndInTheEditorsOwnMessageOrDoNoHarm) {
    test::offscreenApplication();
    const test::MessageBoxes messages;
    test::forEachDamagedFile(
        [](test::Installation& home) {
            home.useFullPaths();
            home.saveSettings();
        },
        [&](const test::Installation& home, int) {
            const int before = messages.answered();
            MainWindow window({.vvorFolder = home.folder(), .screen = {1024, 768}});
            window.resize(1024, 768);
            window.show();
            if (!window.start()) {
                EXPECT_GT(messages.answered(), before) << "a refused start names its fault";
                return;
            }
            // A picture of the shipped ones; when it is damaged, the editor says so or shows what it can.
            if (home.has("vec/ANIMALS.VEC") && !window.openFile(home.path("vec/ANIMALS.VEC"))) {
                EXPECT_GT(messages.answered(), before) << "a refused file names its fault";
            }
            window.close();
        });
}

}  // namespace
}  // namespace linesmith
