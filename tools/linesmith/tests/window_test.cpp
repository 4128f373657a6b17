#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <deque>
#include <functional>

#include "base/file.h"
#include "base/path.h"
#include "formats/vvor.h"
#include "platform/qt/application.h"
#include "testing/message_boxes.h"
#include "testing/random_widgets.h"
#include "testing/scratch_folder.h"
#include "testing/typed_names.h"
#include "tools/linesmith/main_window.h"
#include "tools/linesmith/tests/editor_folder.h"
#include "tools/linesmith/views.h"

namespace linesmith {
namespace {

using testing::HasSubstr;

/// A message box: its text is checked, then it is closed with OK.
test::ModalSteps::Step message(std::string title, std::string text) {
    return [title, text](QWidget& box) {
        EXPECT_EQ(box.windowTitle().toStdString(), title);
        EXPECT_EQ(dynamic_cast<QMessageBox&>(box).text().toStdString(), text);
        test::pressButton(box, "OK");
    };
}

/// A file dialog: it offers `offered` and is given `chosen`, or cancelled when that is empty.
test::ModalSteps::Step fileDialog(std::string offered, std::string chosen) {
    return [offered, chosen](QWidget& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        if (!offered.empty()) {
            EXPECT_EQ(files.findChild<QLineEdit*>("fileNameEdit")->text().toStdString(), offered);
        }
        if (chosen.empty()) {
            QMetaObject::invokeMethod(&files, "reject", Qt::QueuedConnection);
            return;
        }
        files.setDirectory(QString::fromStdString(base::folderOf(chosen)));
        // As typing does, the name replaces what the dialog had selected.
        for (auto* view : files.findChildren<QAbstractItemView*>()) view->clearSelection();
        files.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(base::fileNameOf(chosen)));
        QMetaObject::invokeMethod(&files, "accept", Qt::QueuedConnection);
    };
}

/// The question before changes are dropped: its text and its answers are checked, then `answer` is pressed.
test::ModalSteps::Step question(std::string text, std::vector<std::string> answers, std::string answer) {
    return [text, answers, answer](QWidget& box) {
        auto& message = dynamic_cast<QMessageBox&>(box);
        EXPECT_EQ(box.windowTitle().toStdString(), "linesmith");
        EXPECT_EQ(message.text().toStdString(), text);
        std::vector<std::string> captions;
        for (QAbstractButton* button : message.buttons())
            captions.push_back(test::withoutMnemonic(button->text()).toStdString());
        EXPECT_THAT(captions, testing::UnorderedElementsAreArray(answers));
        test::pressButton(box, QString::fromStdString(answer));
    };
}

const std::string twoObjects = "2  \r\nK4,\r\n*circle\r\n10,0,\r\n10,90,\r\n*corner\r\n";

class Linesmith : public testing::Test {
protected:
    static void SetUpTestSuite() {
        test::startWidgets();
        platform::qt::ensureApplication();
    }
    void SetUp() override {
        test_support::writeEditorFolder(scratch);
        base::createFolder(path("vec"));
    }
    void TearDown() override { window.reset(); }

    std::string path(const std::string& name) const { return scratch / name; }
    void start(platform::Size screen = {1024, 768}) {
        window = std::make_unique<MainWindow>(Installation{.vvorFolder = folder, .screen = screen});
        window->resize(screen.width, screen.height);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(window->start());
        QApplication::processEvents();
    }
    template <class Control>
    Control& control(const char* name) const {
        auto* found = window->findChild<Control*>(name);
        if (!found) throw std::runtime_error(name);
        return *found;
    }
    QPlainTextEdit& textBox() const { return control<QPlainTextEdit>("TextVec"); }
    std::string boxText() const { return textBox().toPlainText().toStdString(); }
    std::string label(const char* name) const { return control<QLabel>(name).text().toStdString(); }
    void click(const char* name) {
        QTest::mouseClick(&control<QAbstractButton>(name), Qt::LeftButton);
        QApplication::processEvents();
    }
    void key(Qt::Key key) {
        // The keys work wherever the focus is; where none is, the user has been typing in the text box.
        // Offscreen, a window is not made active again when a modal one above it closes, as a desktop does.
        window->activateWindow();
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &textBox(), key);
        QApplication::processEvents();
    }
    void choose(const QString& menu, const QString& item = {}) {
        for (QAction* top : window->menuBar()->actions()) {
            if (top->text() != menu) continue;
            if (item.isEmpty()) {
                top->trigger();
            } else {
                for (QAction* action : top->menu()->actions())
                    if (action->text() == item) action->trigger();
            }
            QApplication::processEvents();
            return;
        }
        FAIL() << "no menu " << menu.toStdString();
    }
    void open(const std::string& name) {
        modals.will(fileDialog("", path(name)));
        choose("file", "open");
    }
    /// The colour at an offset from where pictures start, y downwards.
    platform::Colour at(int x, int y) const {
        const platform::Point origin = window->pictureOrigin();
        return *window->canvas().pixel(platform::PointF(origin.x + x, origin.y + y));
    }

    test::ScratchFolder scratch;
    const std::string folder = scratch.path().string();
    std::unique_ptr<MainWindow> window;
    test::ModalSteps modals;
};

const platform::Colour white{255, 255, 255};
const platform::Colour blank = surfaceColour;

TEST_F(Linesmith, StartsWithTheTrafficSignsAndStepsThroughThem) {
    scratch.write("Vec/traf_d.vec", twoObjects);
    start();
    EXPECT_EQ(window->windowTitle().toStdString(), "linesmith " + folder + "/Vec\\traf_d.vec         2 Objects");
    EXPECT_EQ(label("LabelResolution"), "resolution 1024x768");
    // 4 times 1.6 is 6.4, and a traffic sign takes the even 6: a radius of 4 units is 6 pixels.
    EXPECT_EQ(label("LabelAdapted"), "adapted 6");
    EXPECT_EQ(boxText(), "K4,\n*circle");
    EXPECT_EQ(at(6, 0), white);
    EXPECT_EQ(at(0, 0), blank);
    // F3 and F2 work wherever the focus is, and beep at the ends.
    control<QLineEdit>("TextAngle").setFocus();
    key(Qt::Key_F3);
    EXPECT_EQ(boxText(), "10,0,\n10,90,\n*corner");
    EXPECT_EQ(control<QLineEdit>("TextStartObject").text(), "1");
    EXPECT_EQ(at(15, -7), white);
    key(Qt::Key_F3);
    EXPECT_EQ(window->beeps(), 1);
    key(Qt::Key_F2);
    EXPECT_EQ(window->currentObject(), 0);
    // Unticking the adaption draws at the scale itself; a new scale is refused outside 1 to 30.
    click("CheckResolutionAdaption");
    EXPECT_FALSE(control<QLabel>("LabelAdapted").isVisible());
    EXPECT_EQ(at(4, 0), white);
    control<QLineEdit>("TextScale").setText("31");
    modals.will(message("linesmith", "scale value 1...30"));
    key(Qt::Key_F5);
    EXPECT_EQ(at(4, 0), white);
}

TEST_F(Linesmith, WithoutTheDefaultFileNothingIsDrawnOrSaved) {
    start({1920, 1080});
    EXPECT_EQ(window->windowTitle().toStdString(), "linesmith") << "no file is named";
    EXPECT_EQ(label("LabelAdapted"), "adapted 9");
    EXPECT_EQ(boxText(), "");
    choose("file", "save file");
    choose("file", "save file as");
    choose("showAll");
    EXPECT_TRUE(base::listFiles(folder, "*.vec").empty());
    EXPECT_FALSE(base::fileExists(path("Vec/traf_d.vec")));
}

TEST_F(Linesmith, EditsAreDrawnAndSavedByteForByte) {
    scratch.write("signs.vec",
                  "2  /c,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,\r\nK4,\r\n*circle\r\n10,0,\r\n*\r\n**\r\nnote");
    start();
    // A name without ".VEC" is not opened.
    modals.will(fileDialog("", path("VVOR")));
    choose("file", "open");
    EXPECT_FALSE(window->fileLoaded());
    open("signs.vec");
    EXPECT_EQ(label("LabelAdapted"), "adapted 6.4");
    textBox().setPlainText("C4,K4,\n\nB8,0,K2,\n*red circle");
    key(Qt::Key_F5);
    // Slot 4 of the header is entry 4 of the 64 colours, not the standard slot 4.
    EXPECT_EQ(at(6, 0), (platform::Colour{16, 16, 16}));
    // "save file" takes what the box holds.
    textBox().setPlainText("C4,K4,\n*red circle\n");
    choose("file", "save file");
    const std::string edited =
        "2  /c,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,\r\nC4,K4,\r\n*red circle\r\n10,0,\r\n*\r\n**\r\nnote";
    EXPECT_EQ(scratch.read("signs.vec"), edited);
    // Moving on keeps what the box holds, as draw takes it; a deleted end line is written all the same.
    key(Qt::Key_F3);
    textBox().setPlainText("K9,");
    key(Qt::Key_F2);
    EXPECT_EQ(boxText(), "C4,K4,\n*red circle");
    textBox().setPlainText("K3,");
    key(Qt::Key_F5);

    // Save file as offers a new file in the picture folder; a cancel writes nothing, an existing file is asked for.
    modals.will(fileDialog("NewFile.vec", ""));
    choose("file", "save file as");
    EXPECT_FALSE(base::fileExists(path("vec/NewFile.vec")));
    scratch.write("copy.vec", "old");
    modals.will(fileDialog("NewFile.vec", path("copy.vec")));
    modals.will([](QWidget& box) {
        EXPECT_THAT(dynamic_cast<QMessageBox&>(box).text().toStdString(), HasSubstr("already exists"));
        test::pressButton(box, "No");
    });
    modals.will(fileDialog("", ""));
    choose("file", "save file as");
    EXPECT_EQ(scratch.read("copy.vec"), "old");
    modals.will(fileDialog("NewFile.vec", path("vec/NewFile.vec")));
    choose("file", "save file as");
    const std::string saved = "2  /c,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,\r\nK3,\r\n*\r\nK9,\r\n*\r\n**\r\nnote";
    EXPECT_EQ(scratch.read("vec/NewFile.vec"), saved);
    // The open file stays the target of "save file".
    choose("file", "save file");
    EXPECT_EQ(scratch.read("signs.vec"), saved);

    key(Qt::Key_F3);
    modals.will(fileDialog("Object1.vec", path("vec/one.vec")));
    choose("file", "save object as");
    EXPECT_EQ(scratch.read("vec/one.vec"), "1  /c,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,\r\nK9,\r\n*\r\n");
}

// What is typed into the text box and not yet drawn stays with its object when another one is shown, by F2, F3 or
// draw with another number, as draw would have taken it; the question at the end then asks about it.
TEST_F(Linesmith, AnotherObjectShownKeepsWhatTheTextBoxHolds) {
    scratch.write("signs.vec", twoObjects);
    start();
    open("signs.vec");
    textBox().setPlainText("K9,\n*big");
    key(Qt::Key_F3);
    EXPECT_EQ(boxText(), "10,0,\n10,90,\n*corner");
    textBox().setPlainText("10,0,\n*line");
    key(Qt::Key_F2);
    EXPECT_EQ(boxText(), "K9,\n*big") << "kept by F3";
    EXPECT_EQ(at(14, 0), white) << "and drawn as it now is: 9 units of 1.6 pixels";
    key(Qt::Key_F3);
    EXPECT_EQ(boxText(), "10,0,\n*line") << "kept by F2";
    textBox().setPlainText("10,45,\n*slant");
    auto& number = control<QLineEdit>("TextStartObject");
    number.setText("0");
    key(Qt::Key_F5);
    EXPECT_EQ(boxText(), "K9,\n*big");
    number.setText("1");
    key(Qt::Key_F5);
    EXPECT_EQ(boxText(), "10,45,\n*slant") << "kept by draw with another number";
    // At the last object F3 only beeps, and the box stays as it is.
    textBox().setPlainText("K2,\n*two");
    key(Qt::Key_F3);
    EXPECT_EQ(window->beeps(), 1);
    EXPECT_EQ(boxText(), "K2,\n*two");
    EXPECT_EQ(scratch.read("signs.vec"), twoObjects) << "kept, not saved";
    modals.will(question("Save changes to signs.vec?", {"Yes", "No", "Cancel"}, "Yes"));
    choose("file", "quit");
    EXPECT_TRUE(window->ended());
    EXPECT_EQ(scratch.read("signs.vec"), "2  \r\nK9,\r\n*big\r\nK2,\r\n*two\r\n");
}

TEST_F(Linesmith, SavingAPictureOpenedThroughASymbolicLinkWritesTheFileThatItNamesAndKeepsTheLink) {
    scratch.write("real.vec", "2  /c,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,\r\nK4,\r\n*circle\r\n10,0,\r\n*\r\n**\r\n");
    std::filesystem::create_symlink("real.vec", path("link.vec"));
    start();
    open("link.vec");
    textBox().setPlainText("C4,K4,\n*red circle\n");
    choose("file", "save file");
    EXPECT_EQ(scratch.read("real.vec"),
              "2  /c,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,\r\nC4,K4,\r\n*red circle\r\n10,0,\r\n*\r\n**\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.vec")));
}

TEST_F(Linesmith, ANameIsShownAndSavedAsTheCodePageHoldsIt) {
    scratch.write("signs.vec", "1  /c,\r\nK4,\r\n*circle\r\n**\r\n");
    start();
    open("signs.vec");
    QTextCursor end(textBox().document());
    end.movePosition(QTextCursor::End);
    textBox().setTextCursor(end);
    for (const QChar c : QString::fromUtf8(" Łódź – 5 €")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&textBox(), &press);
    }
    EXPECT_EQ(boxText(), "K4,\n*circle Lódz - 5 EUR") << "shown as it will be stored";
    choose("file", "save file");
    EXPECT_EQ(scratch.read("signs.vec"),
              "1  /c,\r\nK4,\r\n*circle L\xa2"
              "dz - 5 EUR\r\n**\r\n");
}

TEST_F(Linesmith, AWriteErrorIsReportedAndTheEditorStaysOpen) {
    scratch.write("signs.vec", twoObjects);
    start();
    open("signs.vec");
    // The file has become a folder with something in it, which no file can replace.
    std::filesystem::remove(path("signs.vec"));
    scratch.write("signs.vec/inside", "kept");
    modals.will([](QWidget& box) {
        EXPECT_EQ(box.windowTitle().toStdString(), "Fehler");
        EXPECT_THAT(dynamic_cast<QMessageBox&>(box).text().toStdString(), HasSubstr("linesmith:save"));
        test::pressButton(box, "OK");
    });
    choose("file", "save file");
    EXPECT_FALSE(window->ended());
    EXPECT_EQ(scratch.read("signs.vec/inside"), "kept");
    EXPECT_TRUE(base::listFiles(folder, "*.tmp*").empty());
}

TEST_F(Linesmith, ANewNameTheCodePageCannotHoldIsRefusedAndAFailedSaveSaysWhyInTheUsersLanguage) {
    for (const auto& [language, refusal, full] :
         {std::tuple{"USA", "The suite's files cannot hold these characters of the path: Ł ź\n", "The drive is full."},
          std::tuple{"D", "Die Dateien des Programms können diese Zeichen des Pfads nicht aufnehmen: Ł ź\n",
                     "Der Datenträger ist voll."}}) {
        SCOPED_TRACE(language);
        test_support::writeEditorFolder(scratch, language);
        scratch.write("signs.vec", twoObjects);
        base::createFolder(path("Łódź"));
        start();
        open("signs.vec");
        const auto refused = [refusal](const std::string& file) {
            return [file, refusal](QWidget& box) {
                EXPECT_EQ(box.windowTitle().toStdString(), "linesmith");
                EXPECT_THAT(dynamic_cast<QMessageBox&>(box).text().toStdString(), HasSubstr(refusal + file));
                test::pressButton(box, "OK");
            };
        };
        modals.will(fileDialog("NewFile.vec", path("Łódź/new.vec")));
        modals.will(refused(path("Łódź/new.vec")));
        choose("file", "save file as");
        modals.will(fileDialog("Object0.vec", path("Łódź/one.vec")));
        modals.will(refused(path("Łódź/one.vec")));
        choose("file", "save object as");
        EXPECT_TRUE(base::listFiles(path("Łódź")).empty());
        // A typed name keeps its letters, and is refused by them.
        for (const char* command : {"save file as", "save object as"}) {
            SCOPED_TRACE(command);
            modals.will(test::typesFileName(path("vec"), "Łódź.vec"));
            modals.will(refused(path("vec/Łódź.vec")));
            choose("file", command);
            EXPECT_TRUE(base::listFiles(path("vec")).empty());
        }

        base::setFileFault([](base::FileChange change, const std::string& file, std::int64_t& room) {
            if (change != base::FileChange::Write || file.find("signs.vec") == std::string::npos) return 0;
            room = 4;
            return ENOSPC;
        });
        modals.will([this, full](QWidget& box) {
            EXPECT_EQ(box.windowTitle().toStdString(), "Fehler");
            EXPECT_THAT(dynamic_cast<QMessageBox&>(box).text().toStdString(),
                        HasSubstr("linesmith:save\n 61\nDisk full\nDatei: " + path("signs.vec") + "\n" + full));
            test::pressButton(box, "OK");
        });
        choose("file", "save file");
        base::setFileFault(nullptr);
        EXPECT_EQ(scratch.read("signs.vec"), twoObjects);
        EXPECT_FALSE(window->ended());
        window.reset();
        std::filesystem::remove_all(path("Łódź"));
    }
}

TEST_F(Linesmith, AFailedSaveUnderALongNameShowsTheWholeNameOnASmallScreen) {
    const QSize small(1024, 768);
    scratch.write("signs.vec", twoObjects);
    start();
    ASSERT_TRUE(test::showOnScreen(*window, small));
    open("signs.vec");
    base::setFileFault([](base::FileChange change, const std::string& file, std::int64_t& room) {
        if (change != base::FileChange::Write || file.find(std::string(40, 'n')) == std::string::npos) return 0;
        room = 4;
        return ENOSPC;
    });
    for (const size_t length : {249u, 255u}) {
        for (const char* command : {"save file as", "save object as"}) {
            SCOPED_TRACE(command);
            const std::string name = std::string(length - 4, 'n') + ".vec";
            std::string told;
            modals.will(fileDialog("", path(name)));
            modals.will(test::readsWholeMessage(told, small));
            choose("file", command);
            EXPECT_THAT(told, HasSubstr("linesmith:save\n"));
            EXPECT_THAT(told, HasSubstr("\nDatei: " + path(name) + "\n"));
        }
    }
    base::setFileFault(nullptr);
    EXPECT_FALSE(window->ended());
    EXPECT_EQ(scratch.read("signs.vec"), twoObjects);
}

// The suite's paths find a picture whatever the case of its name and without trailing blanks and dots, so a save asks
// about the file that the typed name leads to, and an open finds that same file.
TEST_F(Linesmith, ANameThatLeadsToAnExistingFileAsksAboutThatFileAndOpenFindsIt) {
    const std::string kept = "1  \r\nK2,\r\n*kept\r\n";
    for (const std::string language : {"USA", "D"}) {
        SCOPED_TRACE(language);
        test_support::writeEditorFolder(scratch, language);
        scratch.write("signs.vec", twoObjects);
        start();
        open("signs.vec");
        const struct {
            const char* command;
            std::string written;
        } saves[]{{"save file as", twoObjects}, {"save object as", "1  \r\nK4,\r\n*circle\r\n"}};
        std::string asked;
        for (const auto& [command, written] : saves) {
            for (const std::string& typed : test::spellingsOf("keep.vec")) {
                SCOPED_TRACE(command + (" [" + typed + "]"));
                scratch.write("vec/keep.vec", kept);
                test::savesOver(modals, path("vec"), typed, asked, false);
                choose("file", command);
                EXPECT_EQ(asked, test::replaceQuestion("keep.vec", language == "D"));
                EXPECT_EQ(scratch.read("vec/keep.vec"), kept);
                test::savesOver(modals, path("vec"), typed, asked, true);
                choose("file", command);
                EXPECT_EQ(asked, test::replaceQuestion("keep.vec", language == "D"));
                EXPECT_EQ(scratch.read("vec/keep.vec"), written);
                EXPECT_THAT(base::listFiles(path("vec")), testing::ElementsAre("keep.vec"));
            }
        }
        // The picture opened is the one that a save of the same name writes, and the title and its save name it.
        for (const std::string& typed : test::spellingsOf("keep.vec")) {
            SCOPED_TRACE("open [" + typed + "]");
            scratch.write("vec/keep.vec", kept);
            modals.will(test::typesFileName(path("vec"), typed));
            choose("file", "open");
            ASSERT_TRUE(window->fileLoaded());
            EXPECT_EQ(window->windowTitle().toStdString(), "linesmith " + path("vec/keep.vec") + "         1 Object");
            textBox().setPlainText("K3,\n*saved");
            choose("file", "save file");
            EXPECT_EQ(scratch.read("vec/keep.vec"), "1  \r\nK3,\r\n*saved\r\n");
            EXPECT_THAT(base::listFiles(path("vec")), testing::ElementsAre("keep.vec"));
            open("signs.vec");
        }
        window.reset();
        std::filesystem::remove_all(path("vec"));
        base::createFolder(path("vec"));
    }
}

TEST_F(Linesmith, ANameWithADoubleQuoteIsTakenWholeRefusedWhenSavingAndOpenedAsItStands) {
    for (const auto& [language, refusal] :
         {std::pair{"USA", "The suite's files cannot hold these characters of the path: \"\n"},
          std::pair{"D", "Die Dateien des Programms können diese Zeichen des Pfads nicht aufnehmen: \"\n"}}) {
        SCOPED_TRACE(language);
        test_support::writeEditorFolder(scratch, language);
        scratch.write("signs.vec", twoObjects);
        base::createFolder(path("work"));
        start();
        open("signs.vec");
        const struct {
            const char* command;
            const char* offered;
        } saves[]{{"save file as", "NewFile.vec"}, {"save object as", "Object0.vec"}};
        for (const auto& [command, offered] : saves) {
            SCOPED_TRACE(command);
            modals.will(fileDialog(offered, path("work/a\"b.vec")));
            modals.will([refusal, this](QWidget& box) {
                EXPECT_EQ(box.windowTitle().toStdString(), "linesmith");
                EXPECT_THAT(dynamic_cast<QMessageBox&>(box).text().toStdString(),
                            HasSubstr(refusal + path("work/a\"b.vec") + "\n"));
                test::pressButton(box, "OK");
            });
            choose("file", command);
            EXPECT_TRUE(base::listFiles(path("work")).empty()) << "no part of the name is written";
        }

        // A picture whose name holds a quote is the one opened, not one named by a part of it.
        scratch.write("work/a\"b.vec", twoObjects);
        scratch.write("work/b.vec", twoObjects);
        modals.will(test::typesFileName(path("work"), "a\"b.vec"));
        choose("file", "open");
        EXPECT_THAT(window->windowTitle().toStdString(), HasSubstr("a\"b.vec"));
        EXPECT_FALSE(window->ended());
        window.reset();
        std::filesystem::remove_all(path("work"));
    }
}

// A name longer than the drive takes is said to be too long in the Open dialog, which stays open, and the picture
// that is open stays.
TEST_F(Linesmith, OpeningANameTooLongForTheDriveSaysThatTheNameIsTooLong) {
    const std::string name = std::string(252, 'n') + ".vec";
    for (const auto& [language, cause] :
         {std::pair{"USA", "The name is too long."}, std::pair{"D", "Der Name ist zu lang."}}) {
        SCOPED_TRACE(language);
        test_support::writeEditorFolder(scratch, language);
        scratch.write("signs.vec", twoObjects);
        start();
        open("signs.vec");
        std::string told;
        bool stayedOpen = false;
        modals.will(test::typesFileName(path("vec"), name));
        modals.will([&](QWidget& box) {
            told = test::withoutBreakMarks(dynamic_cast<QMessageBox&>(box).text());
            QWidget* chooser = box.parentWidget();
            test::pressButton(box, "OK");
            QTimer::singleShot(0, chooser, [&, chooser] {
                stayedOpen = chooser->isVisible();
                QMetaObject::invokeMethod(chooser, "reject", Qt::QueuedConnection);
            });
        });
        choose("file", "open");
        EXPECT_EQ(told, name + "\n" + cause);
        EXPECT_TRUE(stayedOpen);
        EXPECT_THAT(window->windowTitle().toStdString(), HasSubstr(path("signs.vec")));
        EXPECT_FALSE(window->ended());
        window.reset();
    }
}

TEST_F(Linesmith, ObjectNumbersOutOfRangeAreRefused) {
    scratch.write("signs.vec", twoObjects);
    start();
    open("signs.vec");
    auto& number = control<QLineEdit>("TextStartObject");
    number.setFocus();
    number.setText("9");
    modals.will(message("linesmith", "maximum Object No is  1"));
    key(Qt::Key_F5);
    EXPECT_EQ(window->currentObject(), 0);
    EXPECT_EQ(window->beeps(), 1);
    number.setText("1e20");
    modals.will(message("linesmith", "maximum Object No is  1"));
    key(Qt::Key_F5);
    // Numbers beyond any scale are refused as well.
    number.setText("0");
    control<QLineEdit>("TextScale").setText("1e300");
    EXPECT_EQ(label("LabelAdapted"), "adapted 6.4");
    modals.will(message("linesmith", "scale value 1...30"));
    key(Qt::Key_F5);
    control<QLineEdit>("TextScale").setText("4");
    number.setText("1");
    key(Qt::Key_F5);
    EXPECT_EQ(window->currentObject(), 1);
    EXPECT_EQ(boxText(), "10,0,\n10,90,\n*corner");
    // Leaving the box with a bad number brings the focus back to it.
    number.setFocus();
    number.setText("-1");
    modals.will(message("linesmith", "maximum Object No is  1"));
    textBox().setFocus();
    QTest::qWait(100);
    window->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &number);
    EXPECT_EQ(window->beeps(), 3);
}

TEST_F(Linesmith, DrawsStepByStepWithTheCaretBeforeTheNextCommand) {
    std::string lines;
    for (int line = 0; line < 5; ++line) lines += "B1,0,C2,5,0,5,90,A0,\r\n";
    scratch.write("steps.vec", "1  \r\n" + lines + "*25 commands\r\n");
    start();
    open("steps.vec");
    click("CheckStepwise");
    EXPECT_FALSE(control<QPushButton>("CommandDraw").isEnabled());
    EXPECT_TRUE(control<QLabel>("LabelWarn").isVisible());
    EXPECT_TRUE(textBox().isReadOnly());
    EXPECT_EQ(at(1, 0), blank);
    click("CommandTenSteps");
    EXPECT_EQ(label("LabelStepCount"), "10");
    // The 11th command is the first of the third line, the 21st that of the fifth.
    EXPECT_EQ(textBox().textCursor().position(), 2 * 21);
    click("CommandTenSteps");
    EXPECT_EQ(label("LabelStepCount"), "20");
    EXPECT_EQ(textBox().textCursor().position(), 4 * 21);
    click("CommandTenSteps");
    EXPECT_EQ(label("LabelStepCount"), "25");
    EXPECT_EQ(at(44, -32), (platform::Colour{34, 34, 34}));
    click("CommandNextStep");
    EXPECT_EQ(label("LabelStepCount"), "1");
    EXPECT_EQ(at(44, -32), blank);
    // A command of the menu ends the waiting drawing first: the next step starts a new one.
    choose("file", "save file");
    EXPECT_EQ(scratch.read("steps.vec"), "1  \r\n" + lines + "*25 commands\r\n");
    click("CommandTenSteps");
    EXPECT_EQ(label("LabelStepCount"), "10");
    // Unticking lets the waiting drawing run to its end.
    click("CheckStepwise");
    EXPECT_EQ(label("LabelStepCount"), "");
    EXPECT_TRUE(control<QPushButton>("CommandDraw").isEnabled());
    EXPECT_EQ(at(44, -32), (platform::Colour{34, 34, 34}));
}

TEST_F(Linesmith, MalformedPicturesEndWithTheReport) {
    scratch.write("bad.vec", "3  \r\nK4,B5,\r\n*runs past its end\r\nK4,G27,\r\n*\r\nK4,5,0\r\n*no comma\r\n");
    start();
    const test::ModalSteps::Step fault =
        message("Fehler in Zpaint-Objekt", "Unvollständiger Befehl ?\nfehlt die Endemarke ,*,   ?\nfehlt ein Komma?");
    // Opening draws the first object.
    modals.will(fileDialog("", path("bad.vec")));
    modals.will(fault);
    choose("file", "open");
    for (int object = 0; object < 3; ++object) {
        if (object > 0) {
            modals.will(fault);
            key(Qt::Key_F3);
        }
        // What was drawn before the fault stays.
        EXPECT_EQ(window->currentObject(), object);
        EXPECT_EQ(at(6, 0), white) << object;
    }
    click("CheckStepwise");
    modals.will(fault);
    click("CommandLastStep");
    EXPECT_FALSE(control<QPushButton>("CommandLastStep").isEnabled());
    EXPECT_TRUE(control<QPushButton>("CommandDraw").isEnabled());
    EXPECT_EQ(at(6, 0), white);
}

TEST_F(Linesmith, TheAllObjectsViewReportsAMalformedPictureToo) {
    scratch.write("bad.vec", "2  \r\nK4,G27,\r\n*\r\nC4,H4,20,0,20,90,20,180,#,\r\n*\r\n");
    const test::ModalSteps::Step fault =
        message("Fehler in Zpaint-Objekt", "Unvollständiger Befehl ?\nfehlt die Endemarke ,*,   ?\nfehlt ein Komma?");
    start({640, 480});
    modals.will(fileDialog("", path("bad.vec")));
    modals.will(fault);
    choose("file", "open");
    modals.will(fault);
    modals.will([](QWidget& view) {
        auto& all = dynamic_cast<AllObjectsView&>(view);
        // What the picture drew before its fault stays; the next one is drawn over it, its polygon filled.
        const platform::PointF centre(250, 200);
        EXPECT_EQ(*all.canvas().pixel(centre + platform::PointF(4, 0)), white);
        QTest::keyClick(&view, Qt::Key_Space);
        EXPECT_EQ(*all.canvas().pixel(centre + platform::PointF(10, -10)), (platform::Colour{68, 68, 68}));
        QTest::keyClick(&view, Qt::Key_Space);
    });
    // Back in the main window, its object is drawn again.
    modals.will(fault);
    choose("showAll");
}

TEST_F(Linesmith, AFileThatCannotBeLoadedEndsTheProgram) {
    scratch.write("broken.vec", "2\r\nK4,\r\n*\r\n");
    start();
    modals.will(fileDialog("", path("broken.vec")));
    modals.will([this](QWidget& box) {
        EXPECT_EQ(box.windowTitle().toStdString(), "Fehler");
        EXPECT_THAT(
            dynamic_cast<QMessageBox&>(box).text().toStdString(),
            HasSubstr("linesmith:M_open\n 5\nInvalid procedure call or argument\nDatei: " + path("broken.vec")));
        test::pressButton(box, "OK");
    });
    choose("file", "open");
    EXPECT_TRUE(window->ended());
}

TEST_F(Linesmith, EndsAtOnceWhenNothingIsChangedAndAsksBeforeAChangeIsDropped) {
    scratch.write("signs.vec", twoObjects);
    const auto ask = [](const std::string& answer) {
        return question("Save changes to signs.vec?", {"Yes", "No", "Cancel"}, answer);
    };
    // Looking at the objects and drawing them again changes nothing, nor does what has been saved: the menu's quit
    // and the window's cross (which Alt+F4 closes as well) end at once.
    for (const bool cross : {false, true}) {
        start();
        open("signs.vec");
        key(Qt::Key_F3);
        key(Qt::Key_F5);
        if (cross) {
            textBox().setPlainText("10,0,\n*line");
            choose("file", "save file");
        }
        const test::MessageBoxes unasked;
        if (cross) {
            window->close();
        } else {
            choose("file", "quit");
        }
        EXPECT_EQ(unasked.answered(), 0) << cross;
        EXPECT_TRUE(window->ended()) << cross;
    }
    scratch.write("signs.vec", twoObjects);

    // What the text box holds and "draw" has not taken counts as well; Cancel keeps everything as it was.
    start();
    open("signs.vec");
    textBox().setPlainText("K9,\n*big");
    modals.will(ask("Cancel"));
    choose("file", "quit");
    EXPECT_FALSE(window->ended());
    EXPECT_EQ(boxText(), "K9,\n*big");
    // No ends without a byte written.
    modals.will(ask("No"));
    window->close();
    EXPECT_TRUE(window->ended());
    EXPECT_EQ(scratch.read("signs.vec"), twoObjects);

    // Yes saves what "draw" took and what the box holds, and ends.
    start();
    open("signs.vec");
    textBox().setPlainText("K9,\n*big");
    key(Qt::Key_F5);
    key(Qt::Key_F3);
    textBox().setPlainText("10,0,\n*line");
    modals.will(ask("Yes"));
    window->close();
    EXPECT_TRUE(window->ended());
    EXPECT_EQ(scratch.read("signs.vec"), "2  \r\nK9,\r\n*big\r\n10,0,\r\n*line\r\n");
}

TEST_F(Linesmith, AsksInGermanBeforeAnotherFileOrAFailedOneDropsAChange) {
    test_support::writeEditorFolder(scratch, "D");
    scratch.write("signs.vec", twoObjects);
    scratch.write("other.vec", "1  \r\nK2,\r\n*\r\n");
    scratch.write("broken.vec", "2\r\nK4,\r\n*\r\n");
    const auto ask = [](const std::string& answer) {
        return question("\u00c4nderungen in signs.vec speichern?", {"Ja", "Nein", "Abbrechen"}, answer);
    };
    const test::ModalSteps::Step refused = [this](QWidget& box) {
        EXPECT_EQ(box.windowTitle().toStdString(), "Fehler");
        EXPECT_THAT(
            dynamic_cast<QMessageBox&>(box).text().toStdString(),
            HasSubstr("linesmith:M_open\n 5\nInvalid procedure call or argument\nDatei: " + path("broken.vec")));
        test::pressButton(box, "OK");
    };
    start();
    open("signs.vec");
    textBox().setPlainText("K9,\n*big");
    key(Qt::Key_F5);

    // A file that cannot be read is reported first; who keeps the changes goes on with the file that is open.
    modals.will(fileDialog("", path("broken.vec")));
    modals.will(refused);
    modals.will(ask("Abbrechen"));
    choose("file", "open");
    EXPECT_FALSE(window->ended());
    EXPECT_EQ(window->windowTitle().toStdString(), "linesmith " + path("signs.vec") + "         2 Objects");
    EXPECT_EQ(boxText(), "K9,\n*big");
    // Another file is asked for as well: Abbrechen keeps this one, Nein opens the other.
    modals.will(fileDialog("", path("other.vec")));
    modals.will(ask("Abbrechen"));
    choose("file", "open");
    EXPECT_EQ(window->document().path, path("signs.vec"));
    modals.will(fileDialog("", path("other.vec")));
    modals.will(ask("Nein"));
    choose("file", "open");
    EXPECT_EQ(window->document().path, path("other.vec"));
    EXPECT_EQ(scratch.read("signs.vec"), twoObjects);

    // Ja saves the changes before the program ends.
    open("signs.vec");
    textBox().setPlainText("K9,\n*big");
    modals.will(fileDialog("", path("broken.vec")));
    modals.will(refused);
    modals.will(ask("Ja"));
    choose("file", "open");
    EXPECT_TRUE(window->ended());
    EXPECT_EQ(scratch.read("signs.vec"), "2  \r\nK9,\r\n*big\r\n10,0,\r\n10,90,\r\n*corner\r\n");
}

TEST_F(Linesmith, AllObjectsTwelveAPageOrOneOverTheOther) {
    std::string objects;
    for (int object = 0; object < 30; ++object) objects += "K" + std::to_string(object + 1) + ",\r\n*\r\n";
    scratch.write("alfa.vec", "30 \r\n" + objects);
    scratch.write("three.vec", "3  \r\nK4,\r\n*\r\nK8,\r\n*\r\nK12,\r\n*\r\n");
    start({1920, 1080});
    open("alfa.vec");
    std::vector<std::string> captions;
    modals.will([&](QWidget& view) {
        auto& all = dynamic_cast<AllObjectsView&>(view);
        // 4 times 1920 / 640: the first circle, of 1 unit, has a radius of 3 pixels.
        EXPECT_EQ(*all.canvas().pixel(platform::PointF(std::round(80 * 3.0) + 3, std::round(80 * 2.25))), white);
        for (int page = 0; page < 3; ++page) {
            captions.push_back(view.windowTitle().toStdString());
            QTest::keyClick(&view, Qt::Key_Space);
        }
    });
    choose("showAll");
    EXPECT_THAT(captions, testing::ElementsAre(HasSubstr("object  0 to  11"), HasSubstr("object  12 to  23"),
                                               "object  24 to  29              any key to continue"));

    open("three.vec");
    ASSERT_EQ(window->document().path, path("three.vec"));
    modals.will([&](QWidget& view) {
        auto& all = dynamic_cast<AllObjectsView&>(view);
        EXPECT_EQ(view.windowTitle().toStdString(), "Object  0 of  2              any key to continue");
        QTest::keyClick(&view, Qt::Key_Space);
        QTest::keyClick(&view, Qt::Key_Space);
        // Drawn over each other: the first circle is still there.
        const platform::PointF centre(250 * 3, 200 * 2.25);
        for (const int radius : {12, 24, 36})
            EXPECT_EQ(*all.canvas().pixel(centre + platform::PointF(radius, 0)), white) << radius;
        EXPECT_EQ(view.windowTitle().toStdString(), "Object  2 of  2              any key to continue");
        QTest::keyClick(&view, Qt::Key_Escape);
    });
    choose("showAll");

    modals.will([](QWidget& info) {
        EXPECT_EQ(info.windowTitle().toStdString(), "info");
        std::string text;
        for (auto* each : info.findChildren<QLabel*>()) text += each->text().toStdString() + "|";
        EXPECT_THAT(text, HasSubstr(" traf_x|4 and 8|"));
        EXPECT_THAT(text, HasSubstr(" adapted scale = basic scale * resolution_y_axis / 480|"));
        info.close();
    });
    choose("info");
}

}  // namespace
}  // namespace linesmith
