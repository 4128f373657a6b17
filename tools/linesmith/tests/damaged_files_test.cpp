#include <gmock/gmock.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/qt/application.h"
#include "testing/damage.h"
#include "tools/linesmith/main_window.h"

namespace linesmith {
namespace {

// The editor starts on the settings, the colours and its first picture file, and then opens another. A damaged file
// ends in the editor's own message, never in a crash or a silent failure.
TEST(DamagedFiles, EndInTheEditorsOwnMessageOrDoNoHarm) {
    platform::qt::useOffscreen();
    platform::qt::ensureApplication();
    int messages = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++messages;
            box->accept();
        }
    });
    watch.start(2);
    test::forEachDamagedFile(
        [](test::Installation& home) {
            home.useFullPaths();
            home.saveSettings();
        },
        [&](const test::Installation& home, int) {
            const int before = messages;
            MainWindow window({.vvorFolder = home.folder(), .screen = {1024, 768}});
            window.resize(1024, 768);
            window.show();
            if (!window.start()) {
                EXPECT_GT(messages, before) << "a refused start names its fault";
                return;
            }
            // A picture of the shipped ones; when it is damaged, the editor says so or shows what it can.
            if (home.has("vec/ANIMALS.VEC") && !window.openFile(home.path("vec/ANIMALS.VEC"))) {
                EXPECT_GT(messages, before) << "a refused file names its fault";
            }
            window.close();
        });
}

}  // namespace
}  // namespace linesmith
