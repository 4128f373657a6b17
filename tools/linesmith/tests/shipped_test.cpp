#include <gmock/gmock.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "base/file.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "platform/qt/application.h"
#include "testing/installation.h"
#include "testing/message_boxes.h"
#include "testing/random_widgets.h"
#include "tools/linesmith/main_window.h"

namespace linesmith {
namespace {

/// The count of a picture file as the exercises read it: the number that its first line begins with.
int countOf(const std::string& bytes) {
    return base::toInt(base::val(bytes.substr(0, bytes.find('\r'))));
}

// The menu of each language starts the editor with the folder of the settings, and every shipped picture draws.
TEST(Shipped, TheMenuStartsItAndEveryPictureDraws) {
    test::startWidgets();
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
        // It starts on the shipped traffic signs and draws the first: the red ring of "no overtaking", white between
        // its two cars.
        EXPECT_TRUE(window.fileLoaded());
        EXPECT_EQ(window.windowTitle().toStdString(),
                  "linesmith " + base::joinPath(home.folder(), "Vec\\traf_d.vec") + "         9 Objects");
        QApplication::processEvents();
        const platform::Point middle = window.pictureOrigin();
        const auto at = [&](int x) { return *window.canvas().pixel(platform::PointF(middle.x + x, middle.y)); };
        // At 1024 x 768 the scale is 6: 1.5 pixels a unit, and the ring lies 40 to 49 units from the middle.
        EXPECT_GT(at(-66).r, 150);
        EXPECT_LT(at(-66).g, 100);
        EXPECT_EQ(at(0), platform::colours::white);
        // A picture that cannot be drawn would stand here as a message.
        const test::MessageBoxes faults(5);
        const std::vector<std::string> files = base::listFiles(home.path("vec"), "*.vec");
        // Among them the search exercise's and the polyhedra's, whose count lines the editor once refused.
        EXPECT_THAT(files, testing::IsSupersetOf({"SEEKLET.VEC", "SEEKSHP.VEC", "SEEKSHPD.VEC", "SEEKTHG.VEC",
                                                  "SEEKTHGD.VEC", "SOLIDS.VEC", "traf_d.vec"}));
        // Every shipped file opens, and the editor can step through all of its objects.
        for (const std::string& file : files) {
            const std::string path = base::joinPath(home.path("vec"), file);
            const int before = faults.answered();
            ASSERT_TRUE(window.openFile(path)) << file;
            ASSERT_FALSE(window.ended()) << file;
            ASSERT_GE(window.document().lastObject(), 0) << file;
            EXPECT_EQ(window.document().lastObject() + 1, countOf(base::readFile(path))) << file;
            for (int object = 1; object <= window.document().lastObject(); ++object) {
                // Offscreen, the window is not made active again when a message above it closes.
                window.activateWindow();
                QApplication::processEvents();
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : &window, Qt::Key_F3);
            }
            EXPECT_EQ(window.currentObject(), window.document().lastObject()) << file;
            // The polyhedra's corners and faces share the picture files' layout but are no drawing commands.
            if (base::upper(file) != "SOLIDS.VEC") {
                EXPECT_EQ(faults.answered(), before) << file;
            }
        }
    }
}

}  // namespace
}  // namespace linesmith
