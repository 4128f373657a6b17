#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <set>

#include "base/error.h"
#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/vvor.h"
#include "platform/qt/application.h"
#include "testing/installation.h"
#include "testing/message_boxes.h"
#include "testing/random_widgets.h"
#include "testing/scratch_folder.h"
#include "testing/typed_names.h"
#include "tools/mazegen/error_box.h"
#include "tools/mazegen/main_window.h"
#include "tools/mazegen/maze_list.h"
#include "tools/mazegen/preview.h"
#include "tools/mazegen/tests/installation.h"

namespace mazegen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using namespace formats::mazecell;

TEST(MazeRecord, AFiveByFourMazeHasSevenLinesWithItsOuterWallsAndOneExit) {
    MazeList list("unused");
    const formats::MazeGrid maze = list.generate(5, 4);
    const std::vector<std::string> lines = recordLines(maze);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "*");
    EXPECT_EQ(lines[1], "5,4");
    for (int column = 1; column <= 4; ++column) {
        const std::vector<std::string> codes = base::split(lines[column + 1], ',');
        ASSERT_EQ(codes.size(), 4u) << lines[column + 1];
        EXPECT_EQ(codes[3], "1") << "the bottom row carries only the lower outer wall";
        for (const std::string& code : codes) EXPECT_EQ(code.find(' '), std::string::npos);
    }
    // The right outer column: a left wall everywhere but at the exit, which lies on the path; the corner is empty.
    const std::vector<std::string> last = base::split(lines[6], ',');
    ASSERT_EQ(last.size(), 4u);
    EXPECT_EQ(last[3], "0");
    EXPECT_EQ(std::count(last.begin(), last.begin() + 3, "16"), 1);
    EXPECT_EQ(std::count(last.begin(), last.begin() + 3, "2"), 2);
}

TEST(MazeRecord, ThePathStartsHalfWayDownColumnOneAndKeepsOffTheTopAndBottomRows) {
    MazeList list("unused");
    for (const auto& [columns, rows] : {std::pair{15, 12}, {5, 4}, {45, 32}, {9, 7}}) {
        for (int i = 0; i < 5; ++i) {
            const formats::MazeGrid maze = list.generate(columns, rows);
            EXPECT_TRUE(maze.at(1, rows / 2) & mainPath) << columns << "x" << rows;
            EXPECT_TRUE(maze.at(1, rows / 2) & westWall) << "the start keeps its left wall";
            std::set<int> pathRows;
            for (int x = 1; x < columns; ++x) {
                for (int y = 1; y <= rows; ++y) {
                    if (maze.at(x, y) & mainPath) pathRows.insert(y);
                    EXPECT_LT(maze.at(x, y), 32);
                }
            }
            EXPECT_GE(*pathRows.begin(), 2);
            EXPECT_LE(*pathRows.rbegin(), rows - 1);
        }
    }
}

TEST(MazeRecord, EveryStartMakesTheSameMazesInTurn) {
    MazeList first("unused");
    MazeList second("unused");
    const formats::MazeGrid a = first.generate(15, 12);
    EXPECT_EQ(a, second.generate(15, 12));
    EXPECT_NE(first.generate(15, 12), a) << "the next maze is another";
}

using test_support::Installation;

TEST(MazeTool, AMissingSettingsFileOrPaletteNamesTheFileInTheMessage) {
    Installation installation;
    base::removeFile(installation.folder / "stdvga64");
    std::string currentFile;
    try {
        readFolders(installation.vvorFolder, currentFile);
        FAIL() << "no error";
    } catch (const base::Error& error) {
        EXPECT_THAT(errorMessage("form1:load", error, currentFile), HasSubstr("Mazegen,form1:load,"));
        EXPECT_THAT(errorMessage("form1:load", error, currentFile), HasSubstr(",Datei: "));
        EXPECT_THAT(currentFile, HasSubstr("stdvga64"));
    }
    test::ScratchFolder empty;
    EXPECT_THROW(readFolders(empty.path().string() + "/", currentFile), base::Error);
    EXPECT_THAT(currentFile, HasSubstr("VVOR"));
}

/// The window, with the dialogs answered by the test and the preview answered by keys on its real widget.
class Window : public testing::Test {
protected:
    Window() {
        test::startWidgets();
        platform::qt::ensureApplication();
    }
    void make(const std::string& language = "D") {
        installation = std::make_unique<Installation>(language);
        open(language, installation->folders());
    }
    /// The shipped installation as the working folder, as the main program starts the tool: its folders are relative.
    void makeShipped() {
        shipped = std::make_unique<test::Installation>("D");
        workingFolder = std::filesystem::current_path();
        std::filesystem::current_path(shipped->folder());
        std::string currentFile;
        open("D", readFolders("", currentFile));
    }
    ~Window() override {
        window.reset();
        if (!workingFolder.empty()) std::filesystem::current_path(workingFolder);
    }
    void open(const std::string& language, const Folders& read) {
        folders = read;
        window = std::make_unique<MainWindow>(textsFor(language), folders);
        saveDialog = window->prompts.saveFile;
        questionBox = window->prompts.yesNo;
        window->prompts.tell = [this](const std::string& message) { told.push_back(message); };
        window->prompts.yesNo = [this](const std::string& question) {
            asked.push_back(question);
            return answerYes;
        };
        window->prompts.saveFile = [this](const std::string& proposed) -> std::optional<std::string> {
            proposals.push_back(proposed);
            return saveTarget;
        };
        window->show();
    }
    /// Presses Generate and presses `keys` on the preview, one at a time while it stays open.
    void generateAnswering(std::vector<Qt::Key> keys) {
        size_t pressed = 0;
        QTimer timer;
        timer.setInterval(2);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* preview = dynamic_cast<Preview*>(QApplication::activeModalWidget());
            if (preview && pressed < keys.size()) QTest::keyClick(preview, keys[pressed++]);
        });
        timer.start();
        QTest::mouseClick(&window->generateButton(), Qt::LeftButton);
        EXPECT_EQ(pressed, keys.size()) << "the preview closed early or did not come";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    void generateAnswering(Qt::Key key) { generateAnswering(std::vector{key}); }
    std::string gathered() {
        return base::fileExists(folders.gatheredList) ? base::readFile(folders.gatheredList) : "";
    }
    int records(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '*')); }

    std::unique_ptr<Installation> installation;
    std::unique_ptr<test::Installation> shipped;
    std::filesystem::path workingFolder;
    Folders folders;
    decltype(MainWindow::Prompts::saveFile) saveDialog;
    decltype(MainWindow::Prompts::yesNo) questionBox;
    std::unique_ptr<MainWindow> window;
    std::vector<std::string> told;
    std::vector<std::string> asked;
    std::vector<std::string> proposals;
    bool answerYes = false;
    std::optional<std::string> saveTarget;
};

TEST_F(Window, StartsWithTheSizeListsAndNothingAccepted) {
    make();
    EXPECT_EQ(window->rowsChoice().count(), 15);
    EXPECT_EQ(window->rowsChoice().itemText(0), "4");
    EXPECT_EQ(window->rowsChoice().itemText(14), "32");
    EXPECT_EQ(window->columnsChoice().count(), 21);
    EXPECT_EQ(window->columnsChoice().itemText(20), "45");
    EXPECT_EQ(window->rowsChoice().currentText(), "12");
    EXPECT_EQ(window->columnsChoice().currentText(), "15");
    EXPECT_EQ(window->countLabel().text().toStdString(), "Übernommen bisher: 0");
    EXPECT_EQ(window->windowTitle().toStdString(), "mazegen - Generieren von Labyrinthen");
}

TEST_F(Window, AcceptedMazesAreCountedAndGatheredAndRejectedOnesLeaveNoTrace) {
    make();
    generateAnswering(Qt::Key_J);
    generateAnswering(Qt::Key_N);
    generateAnswering(Qt::Key_Escape);
    generateAnswering({Qt::Key_X, Qt::Key_Space, Qt::Key_N});  // other keys leave the preview open
    EXPECT_EQ(records(gathered()), 1);
    EXPECT_EQ(window->countLabel().text().toStdString(), "Übernommen bisher:  1");
    generateAnswering(Qt::Key_J);
    generateAnswering(Qt::Key_J);
    EXPECT_EQ(window->countLabel().text().toStdString(), "Übernommen bisher:  3");
    const std::string text = gathered();
    EXPECT_EQ(records(text), 3);
    EXPECT_TRUE(text.starts_with("*\r\n15,12\r\n"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 * (2 + 15));

    window->startAnew();
    EXPECT_EQ(window->countLabel().text().toStdString(), "Übernommen bisher: 0");
    EXPECT_FALSE(base::fileExists(folders.gatheredList));
}

TEST_F(Window, SavingWritesEveryMazeSinceTheListWasBegunAnew) {
    make();
    window->saveAs();
    EXPECT_THAT(told, ElementsAre("Noch kein Labyrinth übernommen!"));
    EXPECT_TRUE(proposals.empty());

    generateAnswering(Qt::Key_J);
    window->saveAs();  // cancelled: nothing written
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_THAT(proposals[0], HasSubstr("ll/d/lab.lst"));
    EXPECT_FALSE(base::fileExists(proposals[0]));

    saveTarget = installation->folder / "ll/d/lab.lst";
    window->saveAs();
    EXPECT_EQ(base::readFile(*saveTarget), gathered());
    generateAnswering(Qt::Key_J);
    window->saveAs();
    EXPECT_EQ(records(base::readFile(*saveTarget)), 2) << "the second save writes the first maze again";
    EXPECT_TRUE(window->messageLabel().text().isEmpty());

    saveTarget = installation->folder / "no such folder/lab.lst";
    window->saveAs();
    EXPECT_THAT(window->messageLabel().text().toStdString(), HasSubstr("fehler Mazegen Speichern"));
}

TEST_F(Window, SavingOntoASymbolicLinkWritesTheFileThatItNamesAndKeepsTheLink) {
    make();
    base::writeFile(installation->folder / "mazes.lst", "old");
    std::filesystem::create_symlink("mazes.lst", installation->folder / "link.lst");
    generateAnswering(Qt::Key_J);
    saveTarget = installation->folder / "link.lst";
    window->saveAs();
    EXPECT_EQ(base::readFile(installation->folder / "mazes.lst"), gathered());
    EXPECT_EQ(records(gathered()), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(installation->folder / "link.lst"));
}

TEST_F(Window, TheSaveDialogProposesTheListFileByItsNameInTheFolderThatItShows) {
    makeShipped();
    window->prompts.saveFile = saveDialog;
    generateAnswering(Qt::Key_J);
    test::ModalSteps answers;
    answers.will([](QWidget& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.directory().absolutePath().toStdString(),
                  std::filesystem::weakly_canonical(std::filesystem::current_path() / "ll/D").string());
        EXPECT_EQ(files.findChild<QLineEdit*>("fileNameEdit")->text().toStdString(), "lab.lst");
        QMetaObject::invokeMethod(&files, "accept", Qt::QueuedConnection);
    });
    window->saveAs();
    EXPECT_TRUE(window->messageLabel().text().isEmpty()) << window->messageLabel().text().toStdString();
    EXPECT_EQ(shipped->readBytes("ll/D/lab.lst"), gathered()) << "the exercise's list file, where it reads it";
}

TEST_F(Window, ItsQuestionIsAnsweredByTheUnderlinedLetterAloneInEitherLanguage) {
    for (const auto& [language, yes, yesLetter] : {std::tuple{"D", "Ja", 'j'}, std::tuple{"USA", "Yes", 'y'}}) {
        SCOPED_TRACE(language);
        make(language);
        test::ModalSteps answers;
        for (const char letter : {yesLetter, 'n'}) {
            answers.will([letter, caption = QString("&") + yes](QWidget& box) {
                test::typeUnderlinedLetter(box, caption, letter);
            });
        }
        EXPECT_TRUE(questionBox("Labyrinthe speichern?"));
        EXPECT_FALSE(questionBox("Labyrinthe speichern?"));
    }
}

TEST_F(Window, EndingAsksOnlyWhileAcceptedMazesAreUnsaved) {
    make();
    window->quit();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(window->ended());

    make();
    generateAnswering(Qt::Key_J);
    answerYes = true;
    saveTarget = installation->folder / "saved.lst";
    window->quit();
    EXPECT_THAT(asked, ElementsAre("Labyrinthe speichern?"));
    EXPECT_FALSE(window->ended()) << "after yes the list is saved and the program stays open";
    EXPECT_EQ(records(base::readFile(*saveTarget)), 1);

    // A maze accepted after the save would be lost: the question comes again.
    generateAnswering(Qt::Key_J);
    answerYes = false;
    window->quit();
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_TRUE(window->ended());
    EXPECT_FALSE(base::fileExists(folders.gatheredList)) << "ending deletes the gathered list";
}

// The mazes are gathered in the exchange folder that the settings name. Where the drive refuses the name there, an
// accepted maze is refused with its cause, and beginning anew and ending go on as ever.
TEST_F(Window, MazesAreGatheredInAnExchangeFolderOfAnyNameOrRefusedWithTheCauseAndTheToolGoesOn) {
    for (const size_t length : {236u, 255u, 256u, 300u}) {
        SCOPED_TRACE(length);
        const std::string exchange(length, 'x');
        installation = std::make_unique<Installation>("D", exchange + "\\");
        const bool taken = length <= 255;
        if (taken) installation->folder.write(exchange + "/keep", "");
        open("D", installation->folders());
        generateAnswering(Qt::Key_J);
        EXPECT_EQ(records(gathered()), taken ? 1 : 0);
        EXPECT_EQ(test::withoutBreakMarks(window->messageLabel().text()),
                  taken ? "" : "fehler Mazegen Speichern\n" + folders.gatheredList + "\nDer Name ist zu lang.");
        EXPECT_EQ(window->countLabel().text().toStdString(), taken ? "Übernommen bisher:  1" : "Übernommen bisher: 0");
        window->startAnew();
        EXPECT_EQ(window->countLabel().text().toStdString(), "Übernommen bisher: 0");
        EXPECT_TRUE(window->messageLabel().text().isEmpty());
        generateAnswering(Qt::Key_J);
        window->quit();
        EXPECT_TRUE(window->ended());
        EXPECT_FALSE(base::fileExists(folders.gatheredList));
    }
    // A list that the drive keeps is kept with its mazes, and what failed is said, with the cause, in either language.
    for (const auto& [language, failed, cause] :
         {std::tuple{"D", "Die Liste der übernommenen Labyrinthe konnte nicht gelöscht werden:",
                     "Der Datenträger ist schreibgeschützt."},
          std::tuple{"USA", "The list of the accepted mazes could not be deleted:", "The drive is write-protected."}}) {
        SCOPED_TRACE(language);
        told.clear();
        make(language);
        generateAnswering(std::string(language) == "D" ? Qt::Key_J : Qt::Key_Y);
        base::setFileFault([](base::FileChange change, const std::string&, std::int64_t&) {
            return change == base::FileChange::Remove ? EROFS : 0;
        });
        const std::string message = std::string(failed) + "\n" + folders.gatheredList + "\n" + cause;
        window->startAnew();
        EXPECT_EQ(window->messageLabel().text().toStdString(), message);
        EXPECT_EQ(window->countLabel().text().toStdString(),
                  std::string(language) == "D" ? "Übernommen bisher:  1" : "Accepted so far:  1");
        answerYes = false;
        window->quit();
        base::setFileFault(nullptr);
        EXPECT_THAT(told, ElementsAre(message));
        EXPECT_TRUE(window->ended());
        EXPECT_EQ(records(gathered()), 1) << "the list stays";
        base::removeFile(folders.gatheredList);
    }
}

/// Picks an item of the menu bar, as the user does.
void choose(QMainWindow& window, const QString& menu, const QString& item) {
    for (QAction* top : window.menuBar()->actions()) {
        if (test::withoutMnemonic(top->text()) != menu) continue;
        for (QAction* action : top->menu()->actions()) {
            if (test::withoutMnemonic(action->text()) != item) continue;
            action->trigger();
            QApplication::processEvents();
            return;
        }
    }
    FAIL() << "no menu item " << menu.toStdString() << " / " << item.toStdString();
}

/// The save dialog, answered: the list file named in `folder`, or cancelled where there is none.
test::ModalSteps::Step savesInto(std::optional<std::string> folder) {
    return [folder](QWidget& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        if (!folder) return (void)QMetaObject::invokeMethod(&files, "reject", Qt::QueuedConnection);
        files.setDirectory(QString::fromStdString(*folder));
        files.findChild<QLineEdit*>("fileNameEdit")->setText("saved.lst");
        QMetaObject::invokeMethod(&files, "accept", Qt::QueuedConnection);
    };
}

test::ModalSteps::Step answers(const QString& button, const std::string& question = "Labyrinthe speichern?") {
    return [button, question](QWidget& box) {
        EXPECT_EQ(dynamic_cast<QMessageBox&>(box).text().toStdString(), question);
        test::pressButton(box, button);
    };
}

TEST_F(Window, NewAsksBeforeItDropsMazesThatAreNotSaved) {
    make();
    window->prompts.saveFile = saveDialog;
    window->prompts.yesNo = questionBox;
    generateAnswering(Qt::Key_J);
    generateAnswering(Qt::Key_J);
    const std::string two = gathered();
    ASSERT_EQ(records(two), 2);
    const std::string folder = installation->folder.path().string() + "/ll/d";
    {
        // Yes, but the save is cancelled, or fails: nothing is dropped.
        test::ModalSteps steps;
        steps.will(answers("Ja"));
        steps.will(savesInto(std::nullopt));
        steps.will(answers("Ja"));
        steps.will(savesInto(folder));
        choose(*window, "Datei", "Neu");
        // A full drive.
        base::setFileFault([](base::FileChange change, const std::string& path, std::int64_t& room) {
            if (change != base::FileChange::Write || path.find("saved.lst") == std::string::npos) return 0;
            room = 10;
            return ENOSPC;
        });
        choose(*window, "Datei", "Neu");
        base::setFileFault(nullptr);
    }
    EXPECT_FALSE(base::fileExists(folder + "/saved.lst")) << "nothing is left of the failed save";
    EXPECT_EQ(gathered(), two);
    EXPECT_EQ(window->countLabel().text().toStdString(), "Übernommen bisher:  2");
    EXPECT_EQ(window->messageLabel().text().toStdString(),
              "fehler Mazegen Speichern\n" + folder + "/saved.lst\nDer Datenträger ist voll.");
    {
        // Yes and a save: the list is written, then begun anew.
        test::ModalSteps steps;
        steps.will(answers("Ja"));
        steps.will(savesInto(folder));
        choose(*window, "Datei", "Neu");
    }
    EXPECT_EQ(base::readFile(folder + "/saved.lst"), two);
    EXPECT_FALSE(base::fileExists(folders.gatheredList));
    EXPECT_EQ(window->countLabel().text().toStdString(), "Übernommen bisher: 0");

    generateAnswering(Qt::Key_J);
    {
        test::ModalSteps steps;
        steps.will(answers("Nein"));
        choose(*window, "Datei", "Neu");
    }
    EXPECT_FALSE(base::fileExists(folders.gatheredList));
    EXPECT_EQ(window->countLabel().text().toStdString(), "Übernommen bisher: 0");
    EXPECT_EQ(base::readFile(folder + "/saved.lst"), two) << "no is no save";
}

TEST_F(Window, NewAsksInEnglishToo) {
    make("USA");
    window->prompts.saveFile = saveDialog;
    window->prompts.yesNo = questionBox;
    generateAnswering(Qt::Key_Y);
    generateAnswering(Qt::Key_Y);
    const std::string two = gathered();
    ASSERT_EQ(records(two), 2);
    {
        test::ModalSteps steps;
        steps.will(answers("Yes", "Save the mazes?"));
        steps.will(savesInto(std::nullopt));
        choose(*window, "File", "New");
    }
    EXPECT_EQ(gathered(), two) << "a cancelled save drops nothing";
    EXPECT_EQ(window->countLabel().text().toStdString(), "Accepted so far:  2");
    {
        test::ModalSteps steps;
        steps.will(answers("No", "Save the mazes?"));
        choose(*window, "File", "New");
    }
    EXPECT_FALSE(base::fileExists(folders.gatheredList));
    EXPECT_EQ(window->countLabel().text().toStdString(), "Accepted so far: 0");
}

TEST_F(Window, NewWithNothingUnsavedBeginsAnewUnasked) {
    make();
    choose(*window, "Datei", "Neu");
    generateAnswering(Qt::Key_J);
    saveTarget = installation->folder / "saved.lst";
    window->saveAs();
    choose(*window, "Datei", "Neu");
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(base::fileExists(folders.gatheredList));
    EXPECT_EQ(window->countLabel().text().toStdString(), "Übernommen bisher: 0");
}

// A list that an earlier start left, because it was ended otherwise than through its menu or could not delete the list,
// holds no maze of this start: this start saves only the mazes that it counts, and with none it says so, whether or not
// a maze of its own could be added to the list.
TEST_F(Window, ASaveWritesOnlyTheMazesThatThisStartCountsAndNoneThatAnEarlierStartLeft) {
    make();
    generateAnswering(Qt::Key_J);
    const std::string left = gathered();
    ASSERT_EQ(records(left), 1);
    open("D", folders);
    EXPECT_EQ(window->countLabel().text().toStdString(), "Übernommen bisher: 0");
    saveTarget = installation->folder / "saved.lst";
    // The list refuses the maze: it is not counted.
    base::setFileFault([this](base::FileChange change, const std::string& path, std::int64_t&) {
        return change == base::FileChange::Open && path == folders.gatheredList ? EACCES : 0;
    });
    generateAnswering(Qt::Key_J);
    base::setFileFault(nullptr);
    EXPECT_EQ(window->countLabel().text().toStdString(), "Übernommen bisher: 0");
    EXPECT_EQ(gathered(), left);
    window->saveAs();
    EXPECT_THAT(told, ElementsAre("Noch kein Labyrinth übernommen!"));
    EXPECT_TRUE(proposals.empty());
    EXPECT_FALSE(base::fileExists(*saveTarget));
    // Nothing of this start would be lost: neither New nor the end asks.
    window->quit();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(window->ended());
    EXPECT_FALSE(base::fileExists(folders.gatheredList));

    // The mazes of this start go behind the earlier ones in the list, and only they are saved.
    base::writeFile(folders.gatheredList, left);
    open("D", folders);
    generateAnswering(Qt::Key_J);
    generateAnswering(Qt::Key_J);
    EXPECT_EQ(window->countLabel().text().toStdString(), "Übernommen bisher:  2");
    const std::string both = gathered();
    ASSERT_TRUE(both.starts_with(left));
    EXPECT_TRUE(window->saveAs());
    EXPECT_EQ(base::readFile(*saveTarget), both.substr(left.size()));
    EXPECT_EQ(records(base::readFile(*saveTarget)), 2);
    window->startAnew();
    EXPECT_TRUE(asked.empty()) << "saved";
    EXPECT_FALSE(base::fileExists(folders.gatheredList));
}

TEST_F(Window, AListFileNameThatTheCodePageCannotHoldIsRefusedByItsLetters) {
    for (const auto& [language, refusal] :
         {std::pair{"D", "Die Dateien des Programms können diese Zeichen des Pfads nicht aufnehmen: Ł ź"},
          std::pair{"USA", "The suite's files cannot hold these characters of the path: Ł ź"}}) {
        SCOPED_TRACE(language);
        make(language);
        generateAnswering(language == std::string("D") ? Qt::Key_J : Qt::Key_Y);
        const std::string folder = installation->folder.path().string() + "/Łódź";
        std::filesystem::create_directories(folder);
        saveTarget = folder + "/lab.lst";
        answerYes = true;
        window->startAnew();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_THAT(told[0], HasSubstr(refusal));
        EXPECT_FALSE(base::fileExists(*saveTarget));
        EXPECT_EQ(records(gathered()), 1) << "the list stays";
        // A typed name keeps its letters in the save dialog, and is refused by them.
        told.clear();
        window->prompts.saveFile = saveDialog;
        const std::string plain = installation->folder.path().string() + "/plain";
        std::filesystem::create_directories(plain);
        {
            test::ModalSteps answers;
            answers.will(test::typesFileName(plain, "Łódź.lst"));
            EXPECT_FALSE(window->saveAs());
        }
        EXPECT_THAT(told, ElementsAre(HasSubstr(std::string(refusal) + "\n" + plain + "/Łódź.lst")));
        EXPECT_TRUE(std::filesystem::is_empty(plain));
        EXPECT_EQ(records(gathered()), 1) << "the list stays";
        window->prompts.saveFile = [this](const std::string&) { return saveTarget; };

        // A save that fails for another cause names the file and the cause.
        saveTarget = installation->folder.path().string() + "/no such folder/lab.lst";
        window->saveAs();
        EXPECT_EQ(
            window->messageLabel().text().toStdString(),
            std::string(language == std::string("D") ? "fehler Mazegen Speichern" : "error Mazegen saving") + "\n" +
                *saveTarget + "\n" +
                (language == std::string("D") ? "Der Ordner ist nicht vorhanden." : "The folder does not exist."));
        told.clear();
    }
}

// The form's line that says why a save failed wraps within the window, a name wider than it broken over lines, and the
// window stays on the screen with its title bar and close box.
TEST_F(Window, AFailedSaveUnderALongNameWrapsTheWholeMessageWithinTheScreen) {
    base::setFileFault([](base::FileChange change, const std::string& file, std::int64_t& room) {
        if (change != base::FileChange::Write || file.find(std::string(40, 'n')) == std::string::npos) return 0;
        room = 0;
        return ENOSPC;
    });
    for (const QSize screen : {QSize(1920, 1080), QSize(1024, 768)}) {
        make();
        ASSERT_TRUE(test::showOnScreen(*window, screen));
        window->showFilling();
        generateAnswering(Qt::Key_J);
        for (const size_t length : {249u, 255u}) {
            SCOPED_TRACE(base::format("%zu bytes on %d", length, screen.width()));
            saveTarget = installation->folder.path().string() + "/" + std::string(length - 4, 'n') + ".lst";
            EXPECT_FALSE(window->saveAs());
            QApplication::processEvents();
            const QLabel& line = window->messageLabel();
            EXPECT_THAT(test::withoutBreakMarks(line.text()),
                        testing::StartsWith("fehler Mazegen Speichern\n" + *saveTarget + "\n"));
            EXPECT_THAT(test::wholeTextFaults(line, screen), testing::IsEmpty());
        }
        // A path of 3,546 characters takes more lines than the window has below its controls: they scroll there, to
        // the end of the path and the cause.
        std::string deep = installation->folder.path().string();
        for (int folder = 1; deep.size() < 3546 - 8; ++folder) deep += "/wort" + std::to_string(folder);
        saveTarget = deep.substr(0, 3546 - 8) + "/lab.lst";
        ASSERT_EQ(saveTarget->size(), 3546u);
        EXPECT_FALSE(window->saveAs());
        QApplication::processEvents();
        const QLabel& line = window->messageLabel();
        EXPECT_EQ(test::withoutBreakMarks(line.text()),
                  "fehler Mazegen Speichern\n" + *saveTarget + "\nDer Ordner ist nicht vorhanden.");
        EXPECT_THAT(test::wholeTextFaults(line, screen), testing::IsEmpty());
        EXPECT_EQ(records(gathered()), 1) << "the list stays";
    }
    base::setFileFault(nullptr);
}

// The maze exercises find a list whatever the case of its name and without trailing blanks and dots, so the save asks
// about the list that the typed name leads to, writes that one, and a failure names it.
TEST_F(Window, AListFileNameThatLeadsToAnExistingListAsksAboutThatListAndNoKeepsIt) {
    for (const std::string language : {"D", "USA"}) {
        SCOPED_TRACE(language);
        const bool german = language == "D";
        make(language);
        window->prompts.saveFile = saveDialog;
        generateAnswering(german ? Qt::Key_J : Qt::Key_Y);
        const std::string folder = installation->folder.path().string() + "/lists";
        std::filesystem::create_directories(folder);
        const std::string kept = "*\r\n4,4\r\nkept\r\n";
        std::string asked;
        test::ModalSteps answers;
        for (const std::string& typed : test::spellingsOf("keep.lst")) {
            SCOPED_TRACE("[" + typed + "]");
            base::writeFile(folder + "/keep.lst", kept);
            test::savesOver(answers, folder, typed, asked, false);
            EXPECT_FALSE(window->saveAs());
            EXPECT_EQ(asked, test::replaceQuestion("keep.lst", german));
            EXPECT_EQ(base::readFile(folder + "/keep.lst"), kept);
            test::savesOver(answers, folder, typed, asked, true);
            EXPECT_TRUE(window->saveAs());
            EXPECT_EQ(asked, test::replaceQuestion("keep.lst", german));
            EXPECT_EQ(base::readFile(folder + "/keep.lst"), gathered());
            EXPECT_THAT(base::listFiles(folder), ElementsAre("keep.lst"));
        }
        base::setFileFault([](base::FileChange change, const std::string& file, std::int64_t& room) {
            if (change != base::FileChange::Write || file.find("keep.lst") == std::string::npos) return 0;
            room = 0;
            return ENOSPC;
        });
        test::savesOver(answers, folder, "KEEP.LST ", asked, true);
        EXPECT_FALSE(window->saveAs());
        base::setFileFault(nullptr);
        EXPECT_EQ(window->messageLabel().text().toStdString(),
                  std::string(german ? "fehler Mazegen Speichern\n" : "error Mazegen saving\n") + folder +
                      "/keep.lst\n" + (german ? "Der Datenträger ist voll." : "The drive is full."));
        EXPECT_THAT(told, testing::IsEmpty());
    }
}

TEST_F(Window, AListFileNameWithADoubleQuoteIsRefusedWholeInTheSaveDialog) {
    for (const auto& [language, refusal] :
         {std::pair{"D", "Die Dateien des Programms können diese Zeichen des Pfads nicht aufnehmen: \"\n"},
          std::pair{"USA", "The suite's files cannot hold these characters of the path: \"\n"}}) {
        SCOPED_TRACE(language);
        make(language);
        window->prompts.saveFile = saveDialog;
        generateAnswering(language == std::string("D") ? Qt::Key_J : Qt::Key_Y);
        const std::string shown = base::withoutSeparator(base::folderOf(base::resolvePath(folders.defaultListFile)));
        const std::string other = installation->folder.path().string() + "/other";
        std::filesystem::create_directories(other);
        const std::vector<std::string> listsBefore = base::listFiles(shown, "*.lst");
        // Typed as a whole path into another folder than the one shown, and as a name in the folder shown.
        for (const std::string& typed : {other + "/q\"z.lst", std::string("q\"z.lst")}) {
            SCOPED_TRACE(typed);
            told.clear();
            test::ModalSteps answers;
            answers.will([typed](QWidget& dialog) {
                auto& files = dynamic_cast<QFileDialog&>(dialog);
                files.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(typed));
                QMetaObject::invokeMethod(&files, "accept", Qt::QueuedConnection);
            });
            EXPECT_FALSE(window->saveAs());
            const std::string whole = typed.starts_with('/') ? typed : shown + "/" + typed;
            EXPECT_THAT(told, ElementsAre(HasSubstr(refusal + whole + "\n")));
            EXPECT_TRUE(std::filesystem::is_empty(other)) << "no part of the name is written";
            EXPECT_EQ(base::listFiles(shown, "*.lst"), listsBefore);
            EXPECT_EQ(records(gathered()), 1) << "the list stays";
        }
        told.clear();
    }
}

TEST_F(Window, SizesTheGridCannotHoldAreRefusedWithAMessage) {
    make();
    for (const auto& [rows, columns] : {std::pair{"3", "15"}, {"33", "15"}, {"12", "4"}, {"12", "46"}, {"x", "15"}}) {
        told.clear();
        window->rowsChoice().setEditText(rows);
        window->columnsChoice().setEditText(columns);
        QTest::mouseClick(&window->generateButton(), Qt::LeftButton);
        EXPECT_THAT(told, ElementsAre("Zeilen von 4 bis 32, Spalten von 5 bis 45!")) << rows << " " << columns;
    }
    window->rowsChoice().setEditText("5");
    window->columnsChoice().setEditText("45");
    generateAnswering(Qt::Key_J);
    EXPECT_TRUE(gathered().starts_with("*\r\n45,5\r\n")) << "a typed size within the grid is taken";
}

TEST_F(Window, AnEnglishInstallationGetsEnglishTextsAndKeys) {
    make("USA");
    EXPECT_EQ(window->countLabel().text().toStdString(), "Accepted so far: 0");
    generateAnswering(Qt::Key_Y);
    EXPECT_EQ(window->countLabel().text().toStdString(), "Accepted so far:  1");
}

}  // namespace
}  // namespace mazegen
