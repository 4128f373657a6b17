#include <gmock/gmock.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "base/path.h"
#include "platform/qt/application.h"
#include "testing/installation.h"
#include "tools/linesmith/main_window.h"

namespace linesmith {
namespace {

// The menu of each language starts the editor with the folder of the settings, and every shipped picture draws.
TEST(Shipped, TheMenuStartsItAndEveryPictureDraws) {
    platform::qt::useOffscreen();
    platform::qt::ensureApplication();
    for (const auto& [language, entry] :
         {std::pair{"USA", "Picture editor,LINESMITH.EXE /="}, std::pair{"D", "Bildeditor,LINESMITH.EXE /="}}) {
        test::Installation home(language);
        EXPECT_THAT(home.readLines(std::string("ii/VKON5") + language), testing::Contains(entry));
        EXPECT_TRUE(home.has("LINESMITH.EXE"));
        home.useFullPaths();
        home.saveSettings();
        MainWindow window({.vvorFolder = home.folder(), .screen = {1024, 768}});
        window.resize(1024, 768);
        window.show();
        ASSERT_TRUE(window.start());
        // A picture that cannot be drawn would stand here as a message.
        int faults = 0;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++faults;
                box->accept();
            }
        });
        watch.start(5);
        const std::vector<std::string> files = base::listFiles(home.path("vec"), "*.vec");
        ASSERT_FALSE(files.empty());
        for (const std::string& file : files) {
            ASSERT_TRUE(window.openFile(base::joinPath(home.path("vec"), file)));
            ASSERT_GT(window.document().lastObject(), 0) << file;
            window.activateWindow();
            QApplication::processEvents();
            for (int object = 1; object <= window.document().lastObject(); ++object) {
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : &window, Qt::Key_F3);
            }
            EXPECT_EQ(window.currentObject(), window.document().lastObject()) << file;
        }
        EXPECT_EQ(faults, 0) << language;
    }
}

}  // namespace
}  // namespace linesmith
