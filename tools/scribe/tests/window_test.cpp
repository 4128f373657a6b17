#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/vvor.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/qt/application.h"
#include "testing/message_boxes.h"
#include "testing/processes.h"
#include "testing/random_widgets.h"
#include "testing/scratch_folder.h"
#include "testing/small_drive.h"
#include "testing/typed_names.h"
#include "tools/scribe/dialogs.h"
#include "tools/scribe/main_window.h"

namespace scribe {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

QLineEdit& edit(QWidget& dialog, int index) {
    return *dialog.findChildren<QLineEdit*>().at(index);
}

std::string labels(QWidget& dialog) {
    std::string text;
    for (auto* label : dialog.findChildren<QLabel*>()) text += label->text().toStdString() + "\n";
    return text;
}

/// Reads a message box into `told`, the last one or each in turn, and presses OK, as a user who has read it does.
test::ModalSteps::Step readsInto(std::string& told) {
    return [&told](QWidget& box) {
        told = labels(box);
        test::pressButton(box, "OK");
    };
}
test::ModalSteps::Step readsInto(std::vector<std::string>& told) {
    return [&told](QWidget& box) {
        told.push_back(labels(box));
        test::pressButton(box, "OK");
    };
}

class Editor : public testing::Test {
protected:
    static void SetUpTestSuite() {
        test::startWidgets();
        platform::qt::ensureApplication();
    }
    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        window.reset();
        platform::usePdfPrinter("");
        std::filesystem::remove_all(folder);
    }

    std::string path(const std::string& name) const { return base::joinPath(folder, name); }
    void start(const Texts& texts = englishTexts()) {
        window = std::make_unique<MainWindow>(
            Installation{.folder = folder, .settingsPath = path("scribe.ini"), .texts = &texts});
        window->resize(900, 600);
        window->show();
    }
    /// A command of the menu bar, as the user picks it.
    void choose(const QString& menu, const QString& item) {
        for (QAction* top : window->menuBar()->actions()) {
            if (test::withoutMnemonic(top->text()) != menu) continue;
            for (QAction* action : top->menu()->actions()) {
                if (test::withoutMnemonic(action->text()) != item) continue;
                ASSERT_TRUE(action->isEnabled()) << item.toStdString();
                action->trigger();
                QApplication::processEvents();
                return;
            }
        }
        FAIL() << "no menu item " << menu.toStdString() << " / " << item.toStdString();
    }
    bool hasMenu(const QString& menu) const {
        for (QAction* top : window->menuBar()->actions())
            if (test::withoutMnemonic(top->text()) == menu) return true;
        return false;
    }
    QPlainTextEdit& view() const { return *window->activeView(); }
    /// Each character as a key press that carries it, as a keyboard layout delivers them.
    void type(const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&view(), &press);
        }
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&view(), key, modifiers);
    }
    std::string caretPane() const { return window->findChild<QLabel*>("caret")->text().toStdString(); }
    /// A file of `text` opened and its Replace dialog shown, as the user gets there; null when the dialog is not shown.
    FindDialog* replaceDialogOn(const std::string& text) {
        base::writeFile(path("fruit.txt"), text);
        start();
        window->openFile(path("fruit.txt"));
        choose("Edit", "Replace...");
        auto* dialog = window->findChild<FindDialog*>();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }

    // A folder of its own, so that tests running side by side never share one.
    test::ScratchFolder scratch;
    const std::string folder = scratch.path().string();
    std::unique_ptr<MainWindow> window;
    test::ModalSteps answers;
};

TEST_F(Editor, KeepsEveryByteOfAnOemFile) {
    // The last byte before the end is a no-break space in this code page.
    base::writeFile(path("frame.txt"), "\xc9\xcd\xbb\nBox \xb3 line\n\xfe end\xff\n");
    start();
    ASSERT_TRUE(window->openFile(path("frame.txt")));
    EXPECT_EQ(window->activeView()->fileText(), "╔═╗\nBox │ line\n■ end\u00a0\n");
    EXPECT_EQ(caretPane(), "Line 1  Column 1");
    // Save on an unchanged document writes nothing.
    std::filesystem::remove(path("frame.txt"));
    choose("File", "Save");
    EXPECT_FALSE(std::filesystem::exists(path("frame.txt")));
    key(Qt::Key_End, Qt::ControlModifier);
    type(QString::fromUtf8("more Ä"));
    EXPECT_EQ(caretPane(), "Line 4  Column 7");
    choose("File", "Save");
    EXPECT_EQ(base::readFile(path("frame.txt")), "\xc9\xcd\xbb\r\nBox \xb3 line\r\n\xfe end\xff\r\nmore \x8e");
    EXPECT_FALSE(view().document()->isModified());
}

TEST_F(Editor, NamesWhatTheCodePageCannotHoldBeforeSavingAndShowsWhatItStored) {
    base::writeFile(path("note.txt"), "old\r\n");
    start();
    window->openFile(path("note.txt"));
    type(QString::fromUtf8("Grüße – ok € – "));
    answers.will([](QWidget& box) {
        EXPECT_THAT(labels(box), HasSubstr("Code page 850"));
        EXPECT_THAT(labels(box), HasSubstr("–  →  -\n    €  →  EUR\n"));
        test::pressButton(box, "Do not save");
    });
    choose("File", "Save");
    EXPECT_EQ(base::readFile(path("note.txt")), "old\r\n");
    EXPECT_TRUE(view().document()->isModified());

    answers.will([](QWidget& box) { test::pressButton(box, "Save so"); });
    choose("File", "Save");
    EXPECT_EQ(base::readFile(path("note.txt")),
              "Gr\x81\xe1"
              "e - ok EUR - old\r\n");
    EXPECT_EQ(window->activeView()->fileText(), "Grüße - ok EUR - old\n") << "shown as it was stored";
    EXPECT_FALSE(view().document()->isModified());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->activeView()->fileText(), "Grüße – ok € – old\n");

    // A file's name keeps the letters as they are typed: one that the suite's lists cannot hold would name another
    // file there, so it is refused with them named, and nothing is written.
    std::string told;
    answers.will([](QWidget& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        auto* list = dialog.findChild<QListView*>("listView");
        ASSERT_TRUE(list && name);
        QApplication::processEvents();
        name->selectAll();
        name->del();
        for (const QChar c : QString::fromUtf8("Süd – Łódź.txt")) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(name, &press);
        }
        EXPECT_EQ(name->text().toStdString(), "Süd – Łódź.txt");
        // While the folder is still being read in the background, the dialog may select the folder itself for a
        // typed name that does not exist yet, and would then save to the folder: the typed name is what counts.
        list->selectionModel()->clear();
        QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
    });
    answers.will(readsInto(told));
    choose("File", "Save As...");
    EXPECT_THAT(told, HasSubstr("The suite's files cannot hold these characters of the path: – Ł ź\n" + folder +
                                "/Süd – Łódź.txt\n"));
    EXPECT_THAT(base::listFiles(folder, "*.txt"), ElementsAre("note.txt"));
    EXPECT_EQ(window->activeView()->path(), folder + "/note.txt");
}

TEST_F(Editor, ANameThatLeadsToAnExistingFileAsksAboutThatFileAndNoKeepsItsBytes) {
    const struct Language {
        const Texts* texts;
        const char *file, *saveAs, *open;
    } languages[]{
        {&englishTexts(), "File", "Save As...", "Open..."},
        {&germanTexts(), "Datei", "Speichern unter...", "\u00d6ffnen..."},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.file);
        const std::string question = test::replaceQuestion("keep.txt", language.texts == &germanTexts());
        base::writeFile(folder + "/keep.txt", "KEEP ME\r\n");
        start(*language.texts);
        window->newDocument(false);
        type("new text");
        std::string asked;
        for (const std::string& typed : test::spellingsOf("keep.txt")) {
            SCOPED_TRACE("[" + typed + "]");
            // No leaves the chooser open, to choose another name or none.
            test::savesOver(answers, folder, typed, asked, false);
            choose(language.file, language.saveAs);
            EXPECT_EQ(asked, question);
            EXPECT_EQ(base::readFile(folder + "/keep.txt"), "KEEP ME\r\n");
            EXPECT_THAT(base::listFiles(folder), ElementsAre("keep.txt"));
            EXPECT_TRUE(view().document()->isModified());
        }
        for (const std::string& typed : test::spellingsOf("keep.txt")) {
            SCOPED_TRACE("[" + typed + "]");
            base::writeFile(folder + "/keep.txt", "KEEP ME\r\n");
            view().document()->setModified(true);
            test::savesOver(answers, folder, typed, asked, true);
            choose(language.file, language.saveAs);
            EXPECT_EQ(asked, question);
            EXPECT_EQ(base::readFile(folder + "/keep.txt"), "new text");
            EXPECT_THAT(base::listFiles(folder), ElementsAre("keep.txt"));
            // The window names the file that was written, and saves into it again.
            EXPECT_EQ(window->activeView()->path(), folder + "/keep.txt");
            EXPECT_EQ(view().windowTitle().toStdString(), "keep.txt");
            EXPECT_FALSE(view().document()->isModified());
        }
        // Open finds the file that a save of the same typed name writes.
        base::writeFile(folder + "/other.txt", "OTHER\r\n");
        for (const std::string typed : {"OTHER.TXT", "other.txt ", "Other.txt."}) {
            SCOPED_TRACE("[" + typed + "]");
            answers.will(test::typesFileName(folder, typed));
            choose(language.file, language.open);
            EXPECT_EQ(window->activeView()->fileText(), "OTHER\n");
            EXPECT_EQ(window->activeView()->path(), folder + "/other.txt");
            window->activeView()->close();
            QApplication::processEvents();
        }
        window.reset();
        for (const std::string& name : base::listFiles(folder)) std::filesystem::remove(folder + "/" + name);
    }
}

TEST_F(Editor, SavingAFileOpenedThroughASymbolicLinkWritesTheFileThatItNamesAndKeepsTheLink) {
    base::writeFile(folder + "/real.txt", "old\r\n");
    std::filesystem::create_symlink("real.txt", folder + "/link.txt");
    start();
    window->openFile(folder + "/link.txt");
    key(Qt::Key_End, Qt::ControlModifier);
    type("new");
    choose("File", "Save");
    EXPECT_EQ(base::readFile(folder + "/real.txt"), "old\r\nnew");
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/link.txt"));
    EXPECT_THAT(base::listFiles(folder), ElementsAre("link.txt", "real.txt"));
}

TEST_F(Editor, AsksBeforeChangesAreLost) {
    base::writeFile(path("keep.txt"), "old\r\n");
    start();
    window->openFile(path("keep.txt"));
    type("new ");
    answers.will([](QWidget& box) {
        EXPECT_THAT(labels(box), HasSubstr("Save changes to keep.txt?"));
        test::pressButton(box, "Cancel");
    });
    EXPECT_FALSE(window->close());
    EXPECT_EQ(base::readFile(path("keep.txt")), "old\r\n");
    answers.will([](QWidget& box) { test::pressButton(box, "Yes"); });
    EXPECT_TRUE(window->close());
    EXPECT_EQ(base::readFile(path("keep.txt")), "new old\r\n");
}

/// Answers every question that comes up while it lives with the button of that caption, and counts them.
class Questions {
public:
    explicit Questions(QString button) : button_(std::move(button)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == last_) return;
            last_ = box;
            texts_.push_back(box->text().toStdString());
            test::pressButton(*box, button_);
        });
        timer_.start(5);
    }
    const std::vector<std::string>& asked() const { return texts_; }

private:
    QString button_;
    QTimer timer_;
    QPointer<QMessageBox> last_;
    std::vector<std::string> texts_;
};

TEST_F(Editor, AsksOnceOnEveryWayOfClosingAChangedDocument) {
    // Each way the user closes a document or the editor: the document window's own command and cross, and the
    // editor's Exit, Alt+F4 and cross, which reach the main window as a request to close.
    struct Way {
        const char* name;
        std::function<void()> close;
        bool closesEditor;
    };
    const std::vector<Way> ways{
        {"File / Close", [this] { choose("File", "Close"); }, false},
        {"the document window's cross",
         [this] { QTimer::singleShot(0, window->findChildren<QMdiSubWindow*>().front(), &QWidget::close); }, false},
        {"File / Exit", [this] { choose("File", "Exit"); }, true},
        {"Alt+F4 or the window's cross", [this] { QTimer::singleShot(0, window.get(), &QWidget::close); }, true},
    };
    for (const Way& way : ways) {
        for (const QString answer : {"No", "Yes", "Cancel"}) {
            SCOPED_TRACE(std::string(way.name) + ", " + answer.toStdString());
            base::writeFile(path("t1.txt"), "old\r\n");
            start();
            ASSERT_TRUE(window->openFile(path("t1.txt")));
            type("new ");
            {
                const Questions questions(answer);
                way.close();
                for (int i = 0; i < 20; ++i) QTest::qWait(5);
                EXPECT_THAT(questions.asked(), testing::ElementsAre("Save changes to t1.txt?"));
            }
            const bool closed = answer != "Cancel";
            EXPECT_EQ(window->views().empty(), closed);
            if (way.closesEditor) {
                EXPECT_EQ(window->isVisible(), !closed);
            }
            EXPECT_EQ(base::readFile(path("t1.txt")), answer == "Yes" ? "new old\r\n" : "old\r\n");
            for (DocumentView* left : window->views()) left->document()->setModified(false);
            window.reset();
        }
    }

    // New and Open add a document window and leave the changed one as it is, unasked; opening the changed file
    // again brings its window to the front with the changes.
    base::writeFile(path("t1.txt"), "old\r\n");
    base::writeFile(path("t2.txt"), "other\r\n");
    start();
    ASSERT_TRUE(window->openFile(path("t1.txt")));
    type("new ");
    DocumentView* changed = window->activeView();
    {
        const Questions questions("Cancel");
        choose("File", "New");
        ASSERT_TRUE(window->openFile(path("t2.txt")));
        ASSERT_TRUE(window->openFile(path("t1.txt")));
        for (int i = 0; i < 20; ++i) QTest::qWait(5);
        EXPECT_THAT(questions.asked(), testing::IsEmpty());
    }
    EXPECT_EQ(window->activeView(), changed);
    EXPECT_EQ(window->views().size(), 3u);
    EXPECT_EQ(changed->fileText(), "new old\n");
    // With several changed documents, Exit asks once for each.
    window->views().at(1)->insertPlainText("typed");
    {
        const Questions questions("No");
        choose("File", "Exit");
        for (int i = 0; i < 20; ++i) QTest::qWait(5);
        EXPECT_THAT(questions.asked(),
                    testing::UnorderedElementsAre("Save changes to t1.txt?", "Save changes to Untitled?"));
    }
    EXPECT_TRUE(window->views().empty());
    EXPECT_EQ(base::readFile(path("t1.txt")), "old\r\n");
}

/// Types the letter into a window, as a user does who answers it by the letter that a caption underlines.
void typeLetter(QWidget& window, char letter) {
    QWidget* focus = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(focus, letter);
    QApplication::processEvents();
}

TEST_F(Editor, TheUnderlinedLetterAloneAnswersItsQuestionsInEitherLanguage) {
    struct Letters {
        const Texts* texts;
        char yes, no, doNotSave, saveSo;
    };
    for (const Letters& letters :
         {Letters{&englishTexts(), 'y', 'n', 'd', 's'}, Letters{&germanTexts(), 'j', 'n', 'n', 's'}}) {
        SCOPED_TRACE(letters.texts == &englishTexts() ? "English" : "German");
        base::writeFile(path("keep.txt"), "old\r\n");
        start(*letters.texts);
        window->openFile(path("keep.txt"));
        type(QString::fromUtf8("€ "));
        answers.will([&](QWidget& box) { typeLetter(box, letters.doNotSave); });
        choose(test::withoutMnemonic(QString::fromStdString(letters.texts->file)),
               test::withoutMnemonic(QString::fromStdString(letters.texts->save)));
        EXPECT_EQ(base::readFile(path("keep.txt")), "old\r\n");
        answers.will([&](QWidget& box) { typeLetter(box, letters.no); });
        EXPECT_TRUE(window->close());
        EXPECT_EQ(base::readFile(path("keep.txt")), "old\r\n") << "not saved";

        start(*letters.texts);
        window->openFile(path("keep.txt"));
        type("new ");
        answers.will([&](QWidget& box) { typeLetter(box, letters.yes); });
        EXPECT_TRUE(window->close());
        EXPECT_EQ(base::readFile(path("keep.txt")), "new old\r\n");

        start(*letters.texts);
        window->openFile(path("keep.txt"));
        type(QString::fromUtf8("€ "));
        answers.will([&](QWidget& box) { typeLetter(box, letters.yes); });
        answers.will([&](QWidget& box) { typeLetter(box, letters.saveSo); });
        EXPECT_TRUE(window->close());
        EXPECT_EQ(base::readFile(path("keep.txt")), "EUR new old\r\n");
    }
}

TEST_F(Editor, TheFindDialogTakesTheUnderlinedLetterAloneWhereNoFieldTakesIt) {
    FindDialog* dialog = replaceDialogOn("apfel apfel\r\n");
    ASSERT_TRUE(dialog);
    typeLetter(*dialog, 'a');
    EXPECT_EQ(edit(*dialog, 0).text().toStdString(), "a") << "the field keeps its letters";
    edit(*dialog, 0).setText("apfel");
    edit(*dialog, 1).setText("Birne");
    dialog->findChildren<QCheckBox*>().at(0)->setFocus();
    typeLetter(*dialog, 'a');
    EXPECT_EQ(view().toPlainText().toStdString(), "Birne Birne\n") << "Replace &All";
}

TEST_F(Editor, FindsAndReplacesThroughItsDialog) {
    FindDialog* dialog = replaceDialogOn("Apfel apfel Birne\r\napfel\r\n");
    ASSERT_TRUE(dialog);
    edit(*dialog, 0).setText("apfel");
    edit(*dialog, 1).setText("Pflaume");
    dialog->findChildren<QCheckBox*>().at(1)->setChecked(true);  // match case
    test::pressButton(*dialog, "Replace All");
    QApplication::processEvents();
    EXPECT_EQ(view().toPlainText().toStdString(), "Apfel Pflaume Birne\nPflaume\n");
    // Find next goes on from the caret; the caret pane follows it.
    edit(*dialog, 0).setText("Birne");
    key(Qt::Key_Home, Qt::ControlModifier);
    choose("Edit", "Find Next");
    EXPECT_EQ(view().textCursor().selectedText().toStdString(), "Birne");
    EXPECT_EQ(caretPane(), "Line 1  Column 15");
    answers.will([](QWidget& box) {
        EXPECT_THAT(labels(box), HasSubstr("Cannot find the string 'Birne'."));
        test::pressButton(box, "OK");
    });
    choose("Edit", "Find Next");
    choose("File", "Save");
    EXPECT_EQ(base::readFile(path("fruit.txt")), "Apfel Pflaume Birne\r\nPflaume\r\n");
}

TEST_F(Editor, NewDocumentWithPageBreakIsSavedAndPrinted) {
    start();
    window->newDocument(false);
    type("first");
    choose("Edit", "Insert Pagebreak");
    type("second");
    answers.will([this](QWidget& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        files.setDirectory(QString::fromStdString(folder));
        files.findChild<QLineEdit*>("fileNameEdit")->setText("pages.txt");
        QMetaObject::invokeMethod(&files, "accept", Qt::QueuedConnection);
    });
    choose("File", "Save");
    EXPECT_EQ(base::readFile(path("pages.txt")), "first\f\r\nsecond");
    EXPECT_EQ(view().windowTitle().toStdString(), "pages.txt");

    platform::usePdfPrinter(base::resolvePath(path("out.pdf")));
    choose("File", "Print...");
    const std::string pdf = base::readFile(path("out.pdf"));
    int pages = 0;
    for (size_t at = 0; (at = pdf.find("/Type /Page\n", at)) != std::string::npos; ++at) ++pages;
    if (pages == 0)
        for (size_t at = 0; (at = pdf.find("/Type /Page", at)) != std::string::npos; ++at)
            if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    EXPECT_EQ(pages, 2);

    // Margins that leave no room for a line stop the job.
    answers.will([](QWidget& dialog) {
        dialog.findChild<QLineEdit*>("top")->setText("300");
        dialog.findChild<QLineEdit*>("bottom")->setText("300");
        test::pressButton(dialog, "OK");
    });
    answers.will([](QWidget& box) {
        EXPECT_THAT(labels(box), HasSubstr("Could not start print job."));
        test::pressButton(box, "OK");
    });
    choose("File", "Page Setup...");
    EXPECT_EQ(window->pageSetup().marginTop, 300);
    std::filesystem::remove(path("out.pdf"));
    choose("File", "Print...");
    EXPECT_FALSE(std::filesystem::exists(path("out.pdf")));
}

TEST_F(Editor, PrintsAFileNamedOnTheCommandLine) {
    base::writeFile(path("two.txt"), "one\r\n\f\r\ntwo\r\n");
    start();
    platform::usePdfPrinter(base::resolvePath(path("two.pdf")));
    EXPECT_TRUE(window->printFile(path("two.txt"), ""));
    EXPECT_THAT(base::readFile(path("two.pdf")), HasSubstr("/Count 2"));
    answers.will([](QWidget& box) {
        EXPECT_THAT(labels(box), HasSubstr("Cannot find this file."));
        test::pressButton(box, "OK");
    });
    EXPECT_FALSE(window->printFile(path("none.txt"), ""));
}

/// The suite's settings in a folder, with reports printed on a port, so that printouts without a printer go to the
/// results folder's "printouts".
formats::VvorSettings writeSuiteSettings(const std::string& folder) {
    formats::VvorSettings settings;
    for (std::string& line : settings.paths) line = folder + "/";
    settings.path(formats::Path::Results) = folder + "/results/";
    settings.path(formats::Path::ReportTarget) = "LPT1:";
    formats::WriteVvor(folder, settings);
    return settings;
}

/// The pages of a PDF file.
int pageCount(const std::string& pdf) {
    const size_t at = pdf.find("/Count ");
    return at == std::string::npos ? 0 : std::stoi(pdf.substr(at + 7));
}

TEST_F(Editor, WithoutAPrinterPrintsIntoTheMainProgramsPrintoutsFolderAndSaysWhere) {
    // The suite's settings, with reports printed on a port: printouts that cannot be printed go to "printouts" in the
    // results folder, as the main program's do, apart from the report files in "R".
    formats::VvorSettings settings = writeSuiteSettings(folder);
    base::writeFile(path("two.txt"), "one\r\n\f\r\ntwo\r\n");
    platform::useNoPrinter();
    start();
    ASSERT_TRUE(window->openFile(path("two.txt")));
    std::string told;
    const auto tell = readsInto(told);
    answers.will(tell);
    choose("File", "Print...");
    const std::vector<std::string> printed = base::listFiles(path("results/printouts"));
    ASSERT_EQ(printed.size(), 1u) << told;
    EXPECT_FALSE(base::folderExists(path("results/R"))) << "nothing among the reports";
    EXPECT_TRUE(printed[0].starts_with("two-") && printed[0].ends_with(".pdf")) << printed[0];
    const std::string file = base::resolvePath(path("results/printouts/" + printed[0]));
    EXPECT_EQ(pageCount(base::readFile(file)), 2) << "the page break holds in the file";
    EXPECT_THAT(told, HasSubstr("No printer is set up, so the printout is in the file\n" + file));

    // A report pattern with a folder of its own changes nothing: the printouts stay apart from the reports. So does
    // printing from the command line.
    settings.path(formats::Path::ReportTarget) = folder + "/reports/*.TXT";
    formats::WriteVvor(folder, settings);
    answers.will(tell);
    EXPECT_TRUE(window->printFile(path("two.txt"), ""));
    EXPECT_FALSE(base::folderExists(path("reports")));
    ASSERT_EQ(base::listFiles(path("results/printouts")).size(), 2u);
    EXPECT_THAT(told, HasSubstr(base::resolvePath(path("results/printouts")) + "/two-"));
    // The preview's print button prints the same way, and a printout of the same second keeps the one before.
    answers.will([](QWidget& dialog) {
        for (QAction* action : dialog.findChildren<QAction*>())
            if (action->text() == "Print") QMetaObject::invokeMethod(action, "trigger", Qt::QueuedConnection);
    });
    answers.will(tell);
    choose("File", "Print Preview");
    answers.will(tell);
    EXPECT_TRUE(window->printFile(path("two.txt"), ""));
    const std::vector<std::string> printouts = base::listFiles(path("results/printouts"));
    ASSERT_EQ(printouts.size(), 4u) << told;
    for (const std::string& printout : printouts)
        EXPECT_EQ(pageCount(base::readFile(path("results/printouts/" + printout))), 2) << printout;

    // The printer font is the printer's: without one it cannot be set.
    answers.will([](QWidget& box) {
        EXPECT_THAT(labels(box), HasSubstr("Cannot get printer device defaults."));
        test::pressButton(box, "OK");
    });
    choose("View", "Set Printer Font...");
}

// Another program that gives its printout the same name in the moment before this one is written keeps it: this one
// takes the next number, and the message names the file that was written.
TEST_F(Editor, APrintoutMadeMeanwhileUnderTheSameNameByAnotherProgramIsKept) {
    writeSuiteSettings(folder);
    base::writeFile(path("two.txt"), "one\r\n\f\r\ntwo\r\n");
    platform::useNoPrinter();
    start();
    ASSERT_TRUE(window->openFile(path("two.txt")));
    std::string theirs;
    base::setFileFault([&](base::FileChange change, const std::string& file, std::int64_t&) {
        if (change == base::FileChange::Rename && file.ends_with(".pdf") && theirs.empty()) {
            theirs = file;
            base::File(file, base::File::Mode::Create).write(0, "theirs");
        }
        return 0;
    });
    std::string told;
    answers.will(readsInto(told));
    choose("File", "Print...");
    base::setFileFault(nullptr);
    ASSERT_FALSE(theirs.empty());
    EXPECT_EQ(base::readFile(theirs), "theirs");
    const std::string ours = theirs.substr(0, theirs.size() - 4) + "-2.pdf";
    EXPECT_EQ(pageCount(base::readFile(ours)), 2);
    EXPECT_THAT(base::listFiles(path("results/printouts")), testing::SizeIs(2));
    EXPECT_THAT(told, HasSubstr("No printer is set up, so the printout is in the file\n" + ours));
}

/// The file chooser, answered with `name` in `folder`.
test::ModalSteps::Step choosesFile(const std::string& folder, const std::string& name) {
    return [folder, name](QWidget& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        files.setDirectory(QString::fromStdString(folder));
        files.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(name));
        QMetaObject::invokeMethod(&files, "accept", Qt::QueuedConnection);
    };
}

/// Makes every write of a file whose path holds `part` fail as on a full drive.
void fillTheDriveFor(const std::string& part) {
    base::setFileFault([part](base::FileChange change, const std::string& path, std::int64_t& room) {
        if (change != base::FileChange::Write || path.find(part) == std::string::npos) return 0;
        room = 3;
        return ENOSPC;
    });
}

TEST_F(Editor, SaveAsRefusesAPathTheCodePageCannotHoldAndEveryFailedSaveNamesTheFileAndItsCause) {
    struct Language {
        const Texts* texts;
        const char *file, *saveAs, *refusal, *failed, *full, *noFolder, *settings;
    };
    const Language languages[]{
        {&englishTexts(), "File", "Save As...", "The suite's files cannot hold these characters of the path: Ł ź\n",
         "Failed to save document.\n", "The drive is full.", "The folder does not exist.",
         "The editor's settings could not be stored in the file\n"},
        {&germanTexts(), "Datei", "Speichern unter...",
         "Die Dateien des Programms können diese Zeichen des Pfads nicht aufnehmen: Ł ź\n",
         "Das Dokument konnte nicht gespeichert werden.\n", "Der Datenträger ist voll.",
         "Der Ordner ist nicht vorhanden.",
         "Die Einstellungen des Editors konnten nicht in dieser Datei gespeichert "
         "werden:\n"},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.file);
        const std::string city = folder + "/Łódź";
        std::filesystem::create_directories(city);
        start(*language.texts);
        window->newDocument(false);
        type("text");
        std::vector<std::string> told;
        const auto tell = readsInto(told);
        answers.will(choosesFile(city, "note.txt"));
        answers.will(tell);
        choose(language.file, language.saveAs);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_THAT(told[0], HasSubstr(std::string(language.refusal) + city + "/note.txt"));
        EXPECT_FALSE(std::filesystem::exists(city + "/note.txt"));
        EXPECT_TRUE(view().document()->isModified());

        // A drive that is full, and a folder that is gone, are named with the file.
        fillTheDriveFor("full.txt");
        answers.will(choosesFile(folder, "full.txt"));
        answers.will(tell);
        choose(language.file, language.saveAs);
        base::setFileFault(nullptr);
        ASSERT_EQ(told.size(), 2u);
        EXPECT_THAT(told[1], HasSubstr(language.failed + path("full.txt").replace(folder.size(), 1, "/") + "\n" +
                                       language.full));
        EXPECT_FALSE(std::filesystem::exists(folder + "/full.txt"));
        EXPECT_TRUE(view().document()->isModified());
        answers.will(choosesFile(folder, "kept.txt"));
        choose(language.file, language.saveAs);
        std::filesystem::remove(folder + "/kept.txt");
        std::filesystem::rename(folder, folder + ".gone");
        type("more ");
        answers.will(tell);
        choose(language.file, language.file == std::string("File") ? "Save" : "Speichern");
        std::filesystem::rename(folder + ".gone", folder);
        ASSERT_EQ(told.size(), 3u);
        EXPECT_THAT(told[2], HasSubstr(language.failed + folder + "/kept.txt\n" + language.noFolder));
        EXPECT_TRUE(view().document()->isModified());
        view().document()->setModified(false);

        // The editor's own settings, at its end.
        std::filesystem::rename(folder, folder + ".gone");
        answers.will(tell);
        window->close();
        std::filesystem::rename(folder + ".gone", folder);
        ASSERT_EQ(told.size(), 4u);
        EXPECT_THAT(told[3], HasSubstr(language.settings + folder + "/scribe.ini\n" + language.noFolder));
        window.reset();
        std::filesystem::remove_all(city);
    }
}

// A relative name where the working folder is gone (removed while the editor ran) leads to no file: opening it says
// so, and the editor and its unsaved text stay.
TEST_F(Editor, ARelativeNameWithoutAWorkingFolderIsNotFoundAndTheEditorStays) {
    start();
    window->newDocument(false);
    type("unsaved");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::create_directories(folder + "/gone");
    std::filesystem::current_path(folder + "/gone");
    std::filesystem::remove(folder + "/gone");
    std::string told;
    answers.will(readsInto(told));
    bool opened = true;
    EXPECT_NO_THROW(opened = window->openFile("note.txt"));
    std::filesystem::current_path(before);
    EXPECT_FALSE(opened);
    EXPECT_THAT(base::replace(told, "\u200B", ""),
                HasSubstr(base::replace(englishTexts().notFoundFile, "%1", "note.txt")));
    EXPECT_EQ(view().toPlainText().toStdString(), "unsaved");
    EXPECT_TRUE(view().document()->isModified());
}

// A name as long as the drive takes, and a path deep in folders, show whole on a large screen and on the smallest:
// over several lines, a word wider than the box broken where it must be.
TEST_F(Editor, AFailedSaveUnderALongNameAndAPrintoutInADeepFolderShowTheWholePathOnTheScreen) {
    const QSize small(1024, 768);
    start();
    window->newDocument(false);
    type("text");
    std::string told;
    for (const QSize screen : {QSize(1920, 1080), small}) {
        ASSERT_TRUE(test::showOnScreen(*window, screen));
        for (const size_t length : {249u, 255u}) {
            SCOPED_TRACE(base::format("%zu bytes on %d", length, screen.width()));
            const std::string name = std::string(length - 4, 'n') + ".txt";
            fillTheDriveFor(std::string(40, 'n'));
            answers.will(choosesFile(folder, name));
            answers.will(test::readsWholeMessage(told, screen));
            choose("File", "Save As...");
            base::setFileFault(nullptr);
            EXPECT_THAT(told, testing::StartsWith("Failed to save document.\n" + folder + "/" + name + "\n"));
            EXPECT_TRUE(view().document()->isModified());
        }
    }

    // A name longer than the drive takes, in a folder as deep as it allows: the box, the cause and OK on the screen.
    std::string deepest = folder;
    while (deepest.size() + 151 < 3979) deepest += "/" + std::string(150, 'w');
    deepest += "/" + std::string(3979 - deepest.size() - 1, 'v');
    std::filesystem::create_directories(deepest);
    const std::string tooLong = std::string(252, 'n') + ".txt";
    for (const QSize screen : {QSize(1920, 1080), small}) {
        SCOPED_TRACE(screen.width());
        ASSERT_TRUE(test::showOnScreen(*window, screen));
        answers.will(choosesFile(deepest, tooLong));
        answers.will(test::readsWholeMessage(told, screen));
        choose("File", "Save As...");
        EXPECT_EQ(told, "Failed to save document.\n" + deepest + "/" + tooLong + "\nThe name is too long.");
        EXPECT_TRUE(view().document()->isModified());
    }
    view().document()->setModified(false);

    // Folders whose names are wider than the box, between shorter ones: the path breaks at its separators too.
    std::string deep = folder;
    for (const auto& [letter, length] : {std::pair{'a', 30}, {'b', 150}, {'c', 12}, {'d', 150}})
        deep += "/" + std::string(length, letter);
    formats::VvorSettings settings = writeSuiteSettings(folder);
    settings.path(formats::Path::Results) = deep + "/results/";
    formats::WriteVvor(folder, settings);
    base::writeFile(path("two.txt"), "one\r\n");
    platform::useNoPrinter();
    ASSERT_TRUE(window->openFile(path("two.txt")));
    answers.will(test::readsWholeMessage(told, small));
    choose("File", "Print...");
    const std::vector<std::string> printed = base::listFiles(deep + "/results/printouts");
    ASSERT_EQ(printed.size(), 1u) << told;
    EXPECT_EQ(told,
              "No printer is set up, so the printout is in the file\n" + deep + "/results/printouts/" + printed[0]);
}

// A recent file deep in folders is named in the File menu by the end of its path, the file's name whole, behind a
// mark: the menu stays on the smallest screen and on the largest. A "&" in the path is shown as a letter.
TEST_F(Editor, ARecentFileDeepInFoldersShowsTheEndOfItsPathInAMenuThatStaysOnTheScreen) {
    std::string deep = folder;
    while (deep.size() < 200) deep += "/Therapiepraxis-Nord";
    std::filesystem::create_directories(deep);
    const std::string file = deep + "/Wochenplan A&B.txt";
    base::writeFile(file, "text\r\n");
    base::writeFile(folder + "/short.txt", "text\r\n");
    start();
    for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(screen.width());
        ASSERT_TRUE(test::showOnScreen(*window, screen));
        ASSERT_TRUE(window->openFile(folder + "/short.txt"));
        ASSERT_TRUE(window->openFile(file));
        QMenu* menu = nullptr;
        for (QAction* top : window->menuBar()->actions())
            if (test::withoutMnemonic(top->text()) == "File") menu = top->menu();
        ASSERT_TRUE(menu);
        std::vector<QString> entries;
        for (const QAction* action : menu->actions())
            if (action->text().startsWith('&') && action->text().at(1).isDigit()) entries.push_back(action->text());
        ASSERT_GE(entries.size(), 2u);
        EXPECT_EQ(entries[1].toStdString(), "&2 " + folder + "/short.txt") << "a short path stays whole";
        const std::string shown = entries[0].toStdString();
        ASSERT_TRUE(shown.starts_with("&1 …")) << shown;
        const std::string end = base::replace(shown.substr(std::string("&1 …").size()), "&&", "&");
        EXPECT_TRUE(file.ends_with(end)) << shown;
        EXPECT_THAT(shown, testing::EndsWith("/Therapiepraxis-Nord/Wochenplan A&&B.txt"));
        EXPECT_LE(menu->sizeHint().width(), screen.width() * 3 / 4);
    }
}

TEST_F(Editor, ANameWithADoubleQuoteIsTakenWholeRefusedInSaveAsAndOpenedAsItStands) {
    struct Language {
        const Texts* texts;
        const char *file, *saveAs, *save, *open, *refusal, *notFound;
    };
    const Language languages[]{
        {&englishTexts(), "File", "Save As...", "Save", "Open...",
         "The suite's files cannot hold these characters of the path: \"\n", "File not found."},
        {&germanTexts(), "Datei", "Speichern unter...", "Speichern", "\u00d6ffnen...",
         "Die Dateien des Programms können diese Zeichen des Pfads nicht aufnehmen: \"\n",
         "Die Datei konnte nicht gefunden werden."},
    };
    const std::string work = folder + "/work";
    for (const Language& language : languages) {
        SCOPED_TRACE(language.file);
        std::filesystem::create_directories(work);
        start(*language.texts);
        window->newDocument(false);
        type("text");
        std::vector<std::string> told;
        const auto tell = readsInto(told);
        // Typed below the folder shown, and as a whole path; Save of a new text asks as Save As does.
        const struct {
            const char* command;
            std::string typed;
        } saves[]{{language.saveAs, "work/a\"b.txt"}, {language.save, work + "/q\"z.txt"}};
        for (const auto& [command, typed] : saves) {
            SCOPED_TRACE(typed);
            told.clear();
            const std::string whole = typed.starts_with('/') ? typed : folder + "/" + typed;
            answers.will(test::typesFileName(folder, typed));
            answers.will(tell);
            choose(language.file, command);
            ASSERT_EQ(told.size(), 1u);
            EXPECT_THAT(told[0], HasSubstr(language.refusal + whole + "\n"));
            EXPECT_TRUE(std::filesystem::is_empty(work)) << "no part of the name is written";
            EXPECT_TRUE(base::listFiles(folder, "*.txt").empty());
            EXPECT_TRUE(view().document()->isModified());
        }

        // A file whose name holds a quote is the one opened, not one named by a part of it.
        view().document()->setModified(false);
        base::writeFile(work + "/a\"b.txt", "quoted\r\n");
        base::writeFile(work + "/b.txt", "part\r\n");
        answers.will(test::typesFileName(work, "a\"b.txt"));
        choose(language.file, language.open);
        EXPECT_EQ(window->activeView()->fileText(), "quoted\n");
        // One that is not there is not found, in the dialog's own words, and nothing is opened.
        QWidget* opened = window->activeView();
        answers.will(test::typesFileName(work, "x\"b.txt"));
        answers.will([&](QWidget& box) {
            EXPECT_THAT(labels(box), HasSubstr(std::string("x\"b.txt\n") + language.notFound));
            QWidget* chooser = box.parentWidget();
            test::pressButton(box, "OK");
            QMetaObject::invokeMethod(chooser, "reject", Qt::QueuedConnection);
        });
        choose(language.file, language.open);
        EXPECT_EQ(window->activeView(), opened);
        window.reset();
        std::filesystem::remove_all(work);
    }
}

// A name longer than the drive takes is too long, not missing: so the Open dialog says, and stays open, and so the
// editor says of such a path handed to it.
TEST_F(Editor, OpeningANameTooLongForTheDriveSaysThatTheNameIsTooLong) {
    const std::string name = std::string(252, 'n') + ".txt";
    const struct {
        const Texts* texts;
        const char *file, *open, *cause;
    } languages[]{{&englishTexts(), "File", "Open...", "The name is too long."},
                  {&germanTexts(), "Datei", "\u00d6ffnen...", "Der Name ist zu lang."}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.file);
        start(*language.texts);
        std::string told;
        bool stayedOpen = false;
        answers.will(test::typesFileName(folder, name));
        answers.will([&](QWidget& box) {
            told = test::withoutBreakMarks(dynamic_cast<QMessageBox&>(box).text());
            QWidget* chooser = box.parentWidget();
            test::pressButton(box, "OK");
            QTimer::singleShot(0, chooser, [&, chooser] {
                stayedOpen = chooser->isVisible();
                QMetaObject::invokeMethod(chooser, "reject", Qt::QueuedConnection);
            });
        });
        choose(language.file, language.open);
        EXPECT_EQ(told, name + "\n" + language.cause);
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(window->views().empty());

        answers.will(readsInto(told));
        EXPECT_FALSE(window->openFile(path(name)));
        EXPECT_THAT(base::replace(told, "\u200B", ""), HasSubstr(folder + "/" + name + "\n" + language.cause));
        EXPECT_TRUE(window->views().empty());
        window.reset();
    }
}

TEST_F(Editor, APrintoutThatCannotBeWrittenNamesItsFileAndTheCause) {
    writeSuiteSettings(folder);
    base::writeFile(path("two.txt"), "one\r\n");
    platform::useNoPrinter();
    for (const Texts* texts : {&englishTexts(), &germanTexts()}) {
        const bool german = texts == &germanTexts();
        start(*texts);
        ASSERT_TRUE(window->openFile(path("two.txt")));
        std::string told;
        const auto tell = readsInto(told);
        const std::string printouts = folder + "/results/printouts";
        // A file stands where the folder of the printouts would be made.
        std::filesystem::remove_all(printouts);
        std::filesystem::create_directories(folder + "/results");
        base::writeFile(printouts, "");
        answers.will(tell);
        choose(german ? "Datei" : "File", german ? "Drucken..." : "Print...");
        EXPECT_THAT(told, HasSubstr(std::string(german ? "Der Druckauftrag konnte nicht gestartet werden."
                                                       : "Could not start print job.") +
                                    "\n" + printouts + "/two-"));
        EXPECT_THAT(told,
                    HasSubstr(german ? "Dort steht eine Datei dieses Namens." : "A file of that name stands there."));
        std::filesystem::remove(printouts);

        fillTheDriveFor(".pdf");
        answers.will(tell);
        choose(german ? "Datei" : "File", german ? "Drucken..." : "Print...");
        base::setFileFault(nullptr);
        EXPECT_THAT(told,
                    HasSubstr(".pdf\n" + std::string(german ? "Der Datenträger ist voll." : "The drive is full.")));
        EXPECT_TRUE(base::listFiles(printouts).empty()) << "no part of a printout is left";
        window.reset();
    }
}

TEST_F(Editor, APrintoutThatTheDriveCannotHoldWholeIsNoPrintoutAndSaysWhy) {
    writeSuiteSettings(folder);
    std::string text;
    for (int line = 0; line < 400; ++line) text += "Zeile " + std::to_string(line * 7919) + "\r\n";
    base::writeFile(path("two.txt"), text);
    const std::string printouts = folder + "/results/printouts";
    test::SmallDrive drive(printouts, 256 * 1024);
    if (!drive.mounted()) GTEST_SKIP() << "no drive of its own: " << drive.failure();
    platform::useNoPrinter();
    // The size of the printout where it fits.
    start();
    answers.will([](QWidget& box) { test::pressButton(box, "OK"); });
    ASSERT_TRUE(window->printFile(path("two.txt"), ""));
    const std::vector<std::string> printed = base::listFiles(printouts, "*.pdf");
    ASSERT_EQ(printed.size(), 1u);
    const std::int64_t size = base::fileSize(printouts + "/" + printed[0]);
    std::filesystem::remove(printouts + "/" + printed[0]);
    window.reset();
    for (const Texts* texts : {&englishTexts(), &germanTexts()}) {
        const bool german = texts == &germanTexts();
        start(*texts);
        ASSERT_TRUE(window->openFile(path("two.txt")));
        // Full, or with room for the first pages only; from the menu, and as the main program has a file printed.
        for (const std::int64_t free : {std::int64_t{0}, size / 2}) {
            SCOPED_TRACE(free);
            for (const bool fromMenu : {true, false}) {
                drive.fill(free);
                std::string told;
                answers.will([&told](QWidget& box) {
                    told = labels(box);
                    test::pressButton(box, "OK");
                });
                if (fromMenu)
                    choose(german ? "Datei" : "File", german ? "Drucken..." : "Print...");
                else
                    EXPECT_FALSE(window->printFile(path("two.txt"), ""));
                EXPECT_THAT(told, HasSubstr(std::string(german ? "Der Druckauftrag konnte nicht gestartet werden."
                                                               : "Could not start print job.") +
                                            "\n" + printouts + "/two-"));
                EXPECT_THAT(told, HasSubstr(german ? "Der Datenträger ist voll." : "The drive is full."));
                EXPECT_THAT(base::listFiles(printouts, "*.pdf*"), testing::IsEmpty()) << "no part of a printout";
                drive.empty();
            }
        }
        window.reset();
    }
}

TEST_F(Editor, APrintoutOfALongNameIsMadeUnderAShortenedNameAndTheUnsavedTextStays) {
    writeSuiteSettings(folder);
    platform::useNoPrinter();
    const std::string printouts = base::resolvePath(path("results/printouts"));
    start();
    QAction* print = nullptr;
    for (QAction* action : window->findChild<QToolBar*>()->actions())
        if (test::withoutMnemonic(action->text()) == "Print...") print = action;
    ASSERT_NE(print, nullptr);
    QWidget* printButton = window->findChild<QToolBar*>()->widgetForAction(print);
    ASSERT_NE(printButton, nullptr);
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> ways{
        {"Ctrl+P",
         [this](const std::string&) {
             window->activateWindow();
             QApplication::processEvents();
             key(Qt::Key_P, Qt::ControlModifier);
         }},
        {"the print button", [&](const std::string&) { QTest::mouseClick(printButton, Qt::LeftButton); }},
        {"the command line", [this](const std::string& file) { EXPECT_TRUE(window->printFile(file, "")); }},
    };
    // Names on the disk up to the longest that it takes; the printout's name is 20 bytes longer.
    for (const size_t length : {236u, 240u, 244u, 251u, 255u}) {
        const std::string name = std::string(length - 4, 'n') + ".txt";
        // Written as the drive takes it, without the temporary name beside it that a save needs.
        base::File(path(name), base::File::Mode::Create).write(0, "saved\r\n");
        ASSERT_TRUE(window->openFile(path(name)));
        DocumentView* document = window->activeView();
        for (const auto& [way, printIt] : ways) {
            SCOPED_TRACE(testing::Message() << length << " bytes, " << way);
            std::filesystem::remove_all(printouts);
            type("typed, not saved ");
            std::string told;
            answers.will(readsInto(told));
            printIt(path(name));
            ASSERT_EQ(window->activeView(), document) << "the editor stays, with the document";
            EXPECT_TRUE(view().document()->isModified());
            EXPECT_THAT(view().toPlainText().toStdString(), HasSubstr("typed, not saved saved"));
            const std::vector<std::string> printed = base::listFiles(printouts, "*.pdf");
            ASSERT_EQ(printed.size(), 1u) << told;
            // The stem as long as the drive takes it with its date, time and type.
            const std::string& made = printed[0];
            const size_t stem = made.find_first_not_of('n');
            EXPECT_EQ(stem, std::min(length - 4, 255 - (made.size() - stem))) << made;
            EXPECT_EQ(made.size() - stem, std::string("-20261231-195500.pdf").size()) << made;
            EXPECT_EQ(pageCount(base::readFile(printouts + "/" + made)), 1);
            EXPECT_THAT(base::replace(told, "\u200B", ""),
                        HasSubstr("No printer is set up, so the printout is in the file\n" + printouts + "/" + made));
        }
        document->document()->setModified(false);
        window->activeView()->parentWidget()->close();
    }
    // A name longer than any that the disk takes names no file that could be printed, and is said to be too long.
    std::string told;
    answers.will(readsInto(told));
    EXPECT_FALSE(window->printFile(path(std::string(296, 'n') + ".txt"), ""));
    EXPECT_THAT(base::replace(told, "\u200B", ""),
                HasSubstr(folder + "/" + std::string(296, 'n') + ".txt\nThe name is too long."));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Editor, APageHeaderThatCannotHoldThePathShowsItsEndBehindAMarkOnEveryPage) {
    // A path of over 300 characters, in folders with letters of two bytes.
    std::string deep = folder;
    for (int level = 0; level < 8; ++level) deep += "/Übungen für später";
    std::filesystem::create_directories(deep);
    const std::string file = base::resolvePath(deep + "/Brief an Ana.txt");
    base::writeFile(file, "one\r\n\f\r\ntwo\r\n");
    base::writeFile(path("short.txt"), "one\r\n");
    for (const Texts* texts : {&englishTexts(), &germanTexts()}) {
        const bool german = texts == &germanTexts();
        SCOPED_TRACE(german ? "German" : "English");
        start(*texts);
        platform::usePdfPrinter(base::resolvePath(path("out.pdf")));
        const std::string label = german ? "Datei: " : "File: ";
        ASSERT_TRUE(window->printFile(path("short.txt"), ""));
        ASSERT_EQ(window->printedPages().size(), 1u);
        EXPECT_EQ(window->printedPages()[0].header, label + base::resolvePath(path("short.txt")));
        EXPECT_EQ(window->printedPages()[0].footer, german ? "Seite: 1" : "Page: 1");

        ASSERT_TRUE(window->printFile(file, ""));
        ASSERT_EQ(window->printedPages().size(), 2u);
        for (const PrintedPage& page : window->printedPages()) {
            const std::string& header = page.header;
            ASSERT_THAT(header, testing::StartsWith(label + "…"));
            // What is left of the path is its end, the file's name with it, and it takes most of the row: an A4
            // page holds 85 letters of the printer font within the margins.
            const std::string end = header.substr(label.size() + std::string("…").size());
            EXPECT_TRUE(file.ends_with(end) && end.ends_with("/Brief an Ana.txt")) << header;
            EXPECT_GT(base::length(header), 60) << header;
            EXPECT_LE(base::length(header), 85) << header;
        }
        EXPECT_EQ(pageCount(base::readFile(path("out.pdf"))), 2);
        window.reset();
    }
}

TEST_F(Editor, PrintsALongLineOnFurtherRowsAndNamesOnlyAWholePrintout) {
    writeSuiteSettings(folder);
    // Forty lines fit on one page; as long as these, each takes several rows, and the text several pages.
    std::string line;
    for (int word = 0; line.size() < 400; ++word) line += "word" + std::to_string(word) + ' ';
    std::string text;
    for (int i = 0; i < 40; ++i) text += line + "\r\n";
    base::writeFile(path("long.txt"), text);
    platform::useNoPrinter();
    start();
    ASSERT_TRUE(window->openFile(path("long.txt")));
    const auto files = [&] {
        const std::string printouts = base::resolvePath(path("results/printouts"));
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(printouts))
            names.push_back(entry.path().filename().string());
        return names;
    };
    answers.will([](QWidget& box) { test::pressButton(box, "OK"); });
    EXPECT_TRUE(window->printFile(path("long.txt"), ""));
    const std::string printouts = base::resolvePath(path("results/printouts"));
    ASSERT_EQ(files().size(), 1u);
    EXPECT_GE(pageCount(base::readFile(printouts + "/" + files()[0])), 3);
    std::filesystem::remove(printouts + "/" + files()[0]);

    // Stopped before the printout is whole: nothing has a printout's name, and the next start takes the rest away,
    // but not what a program that still runs is writing.
    struct Killed {};
    base::setFileFault([](base::FileChange change, const std::string&, std::int64_t&) -> int {
        if (change == base::FileChange::Rename) throw Killed{};
        return 0;
    });
    {
        const test::MessageBoxes boxes;
        EXPECT_THROW((void)window->printFile(path("long.txt"), ""), Killed);
        EXPECT_EQ(boxes.answered(), 0) << "no message about a printout";
    }
    base::setFileFault({});
    ASSERT_EQ(files().size(), 1u);
    EXPECT_TRUE(files()[0].starts_with(".long-") && files()[0].ends_with(".pdf." + std::to_string(::getpid())))
        << files()[0];
    const test::RunningProcess printing;
    const std::string running = ".other-20250203-140509.pdf." + std::to_string(printing.pid());
    base::writeFile(printouts + "/" + running, "");
    window.reset();
    start();
    EXPECT_THAT(files(), testing::ElementsAre(running));
}

TEST_F(Editor, ShowsThatItIsPrintingPageByPageInEitherLanguage) {
    base::writeFile(path("three.txt"), "one\f\r\ntwo\f\r\nthree\r\n");
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        start(german ? germanTexts() : englishTexts());
        ASSERT_TRUE(window->openFile(path("three.txt")));
        // What the status bar says while the editor prints, but for its idle text, which comes back at the end.
        std::vector<std::string> said;
        QObject::connect(window->statusBar(), &QStatusBar::messageChanged, window.get(), [&](const QString& message) {
            if (!message.isEmpty() && message.toStdString() != window->texts().idle)
                said.push_back(message.toStdString());
        });
        // The pointer as the printout is written, at the end of the work.
        std::optional<Qt::CursorShape> pointer;
        base::setFileFault([&pointer](base::FileChange, const std::string&, std::int64_t&) -> int {
            if (!pointer)
                pointer = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
            return 0;
        });
        platform::usePdfPrinter(base::resolvePath(path("out.pdf")));
        choose(german ? "Datei" : "File", german ? "Drucken..." : "Print...");
        base::setFileFault({});
        EXPECT_EQ(pageCount(base::readFile(path("out.pdf"))), 3);
        EXPECT_EQ(pointer, Qt::WaitCursor);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is itself again";
        EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), window->texts().idle);
        if (german) {
            EXPECT_THAT(said, ElementsAre("Der Ausdruck wird vorbereitet...", "Seite 1 von 3 wird gedruckt...",
                                          "Seite 2 von 3 wird gedruckt...", "Seite 3 von 3 wird gedruckt..."));
        } else {
            EXPECT_THAT(said, ElementsAre("Preparing the printout...", "Printing page 1 of 3...",
                                          "Printing page 2 of 3...", "Printing page 3 of 3..."));
        }

        // The preview says what it prepares.
        said.clear();
        answers.will([](QWidget& dialog) { QMetaObject::invokeMethod(&dialog, "reject", Qt::QueuedConnection); });
        choose(german ? "Datei" : "File", german ? "Seitenansicht" : "Print Preview");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), window->texts().idle);
        if (german) {
            EXPECT_THAT(said, testing::IsSupersetOf({"Die Seitenansicht wird vorbereitet...",
                                                     "Seite 1 von 3 der Seitenansicht wird vorbereitet...",
                                                     "Seite 3 von 3 der Seitenansicht wird vorbereitet..."}));
        } else {
            EXPECT_THAT(said, testing::IsSupersetOf({"Preparing the print preview...",
                                                     "Preparing page 1 of 3 of the print preview...",
                                                     "Preparing page 3 of 3 of the print preview..."}));
        }
        window.reset();
    }
}

TEST_F(Editor, StartedByTheMainProgramInADataFolderPrintsIntoThatFoldersPrintouts) {
    // The installation, its programs among its files, and a data folder beside it as its set-up makes one: lower-case
    // names, and the reports folder "r".
    formats::VvorSettings settings = writeSuiteSettings(folder);
    const std::string group = folder + "/group/";
    std::filesystem::create_directories(group + "results/r");
    settings.path(formats::Path::Results) = group + "results/";
    settings.path(formats::Path::ReportTarget) = group + "results/r/*";
    formats::WriteVvor(group, settings);
    base::writeFile(path("scribe"), "");
    const std::string report = group + "results/r/JM1.REP";
    base::writeFile(report, "VELMORA Report\r\n");

    // What the main program, working with the data folder, hands its editor to open the report.
    const platform::Command command = platform::editorCommand(report, "scribe", folder + "/", group);
    ASSERT_EQ(command.arguments.size(), 2u);
    const Installation handed = installationOf(command.arguments);
    EXPECT_EQ(handed.settingsPath, "scribe.ini") << "the editor's own settings stay in the working folder";
    window = std::make_unique<MainWindow>(
        Installation{.folder = handed.folder, .settingsPath = path("scribe.ini"), .texts = handed.texts});
    window->show();
    platform::useNoPrinter();
    ASSERT_TRUE(window->openFile(command.arguments[0]));
    std::string told;
    answers.will([&told](QWidget& box) {
        told = labels(box);
        test::pressButton(box, "OK");
    });
    choose("File", "Print...");
    // Named as the main program names a person's printouts, so that deleting the person takes it.
    const std::vector<std::string> printed = base::listFiles(group + "results/printouts");
    ASSERT_EQ(printed.size(), 1u) << told;
    EXPECT_THAT(printed[0], testing::MatchesRegex("JM1-[0-9]{8}-[0-9]{6}\\.pdf"));
    EXPECT_THAT(told, HasSubstr(base::resolvePath(group + "results/printouts/" + printed[0])));
    EXPECT_FALSE(base::folderExists(path("results/printouts"))) << "nothing in the installation's printouts";

    // Started alone for a new document, the editor is handed an empty path before the folder.
    EXPECT_EQ(installationOf({"", group}).folder, group);
    // Without the folder, and in the print forms, the printouts are the working folder's.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{report}, {"/p", report, group}, {"/pt", report, group, "port"}, {}})
        EXPECT_EQ(installationOf(arguments).folder, ".") << (arguments.empty() ? "" : arguments[0]);
}

TEST_F(Editor, HandedADataFolderSpeaksItsLanguageAndOpensItsDialogsThere) {
    // An English installation, and beside it a data folder that speaks German, as the main program works with it.
    formats::VvorSettings settings = writeSuiteSettings(folder);
    base::writeFile(path("scribe"), "");
    const std::string group = folder + "/gruppe/";
    std::filesystem::create_directories(group + "results");
    settings.path(formats::Path::Results) = group + "results/";
    settings.languageCode = "D";
    formats::WriteVvor(group, settings);

    // What the main program and the viewer hand their editor: a file, or an empty path for a new document, then the
    // folder of their settings.
    const platform::Command alone = platform::editorAloneCommand("scribe", folder + "/", group);
    const Installation handed = installationOf(alone.arguments);
    EXPECT_EQ(handed.texts, &germanTexts());
    EXPECT_EQ(handed.documentsFolder, base::resolvePath(group));
    base::writeFile(group + "liste.txt", "");
    EXPECT_EQ(
        installationOf(platform::editorCommand(group + "liste.txt", "scribe", folder + "/", group).arguments).texts,
        &germanTexts());
    // The code page is the data folder's too; without a folder, or where it holds no settings, the working folder's
    // language counts (none here, so English).
    settings.languageCode = "PL";
    std::filesystem::create_directories(group + "polski");
    formats::WriteVvor(group + "polski/", settings);
    EXPECT_EQ(installationOf({"", group + "polski/"}).page, base::CodePage::Oem852);
    EXPECT_EQ(installationOf({"", group + "polski/"}).texts, &englishTexts());
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"", folder + "/none/"}, {"/p", path("x.txt"), group}}) {
        const Installation own = installationOf(arguments);
        EXPECT_EQ(own.texts, &englishTexts());
        EXPECT_EQ(own.page, base::CodePage::Oem850);
        EXPECT_EQ(own.documentsFolder, arguments.size() == 2 ? arguments[1] : "");
    }

    Installation given = handed;
    given.settingsPath = path("scribe.ini");
    window = std::make_unique<MainWindow>(given);
    window->resize(900, 600);
    window->show();
    window->newDocument(false);
    EXPECT_TRUE(hasMenu("Datei"));
    EXPECT_EQ(view().windowTitle().toStdString(), "Unbenannt");
    type(QString::fromUtf8("Grüße"));
    // Open and Save As of a document without a file start in the data folder, not among the programs.
    const auto startsInTheDataFolder = [&](const std::string& name) {
        return [&, name](QWidget& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            EXPECT_EQ(files.directory().absolutePath().toStdString() + "/", base::resolvePath(group));
            if (name.empty()) return (void)QMetaObject::invokeMethod(&files, "reject", Qt::QueuedConnection);
            files.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(name));
            files.findChild<QListView*>("listView")->selectionModel()->clear();
            QMetaObject::invokeMethod(&files, "accept", Qt::QueuedConnection);
        };
    };
    answers.will(startsInTheDataFolder(""));
    choose("Datei", "Öffnen...");
    answers.will(startsInTheDataFolder("neu.txt"));
    choose("Datei", "Speichern");
    EXPECT_EQ(base::readFile(group + "neu.txt"), "Gr\x81\xe1\x65");
    EXPECT_FALSE(std::filesystem::exists(path("neu.txt")));
}

TEST_F(Editor, ScalesAPictureFile) {
    base::writeFile(path("scribe.ini"), "[Settings]\r\nVecTemplate=1\r\n");
    base::writeFile(path("pic.vec"), "1  \r\nK10,B5,90,\r\n*circle\r\n");
    base::writeFile(path("note.txt"), "1  \r\nK10,\r\n");
    start();
    window->openFile(path("note.txt"));
    EXPECT_FALSE(hasMenu("Special"));
    window->openFile(path("pic.vec"));
    ASSERT_TRUE(hasMenu("Special"));
    answers.will([](QWidget& dialog) {
        dialog.findChild<QLineEdit*>("factor")->setText("1001");
        test::pressButton(dialog, "OK");
    });
    answers.will([](QWidget& box) {
        EXPECT_THAT(labels(box), HasSubstr("between 0 and 1000"));
        test::pressButton(box, "OK");
    });
    answers.will([](QWidget& dialog) {
        dialog.findChild<QLineEdit*>("factor")->setText("200");
        test::pressButton(dialog, "OK");
    });
    choose("Special", "Scale .Vec File");
    EXPECT_EQ(view().toPlainText().toStdString(), "1  \nK20,B10,90,\n*circle\n");
    choose("File", "Save");
    EXPECT_EQ(base::readFile(path("pic.vec")), "1  \r\nK20,B10,90,\r\n*circle\r\n");

    // A command one number short changes nothing.
    key(Qt::Key_End, Qt::ControlModifier);
    type("R5,");
    answers.will([](QWidget& dialog) { test::pressButton(dialog, "OK"); });
    answers.will([](QWidget& box) {
        EXPECT_THAT(labels(box), HasSubstr("An invalid argument was encountered."));
        test::pressButton(box, "OK");
    });
    choose("Special", "Scale .Vec File");
    EXPECT_EQ(view().toPlainText().toStdString(), "1  \nK20,B10,90,\n*circle\nR5,");
}

TEST_F(Editor, SpeaksGermanAndKeepsItsSettings) {
    base::writeFile(path("scribe.ini"), "[Settings]\r\nVecTemplate=1\r\n");
    start(germanTexts());
    window->newDocument(false);
    EXPECT_TRUE(hasMenu("Datei"));
    EXPECT_EQ(caretPane(), "Zeile 1  Spalte 1");
    answers.will([](QWidget& dialog) {
        edit(dialog, 0).setText("17");
        test::pressButton(dialog, "OK");
    });
    answers.will([](QWidget& box) {
        EXPECT_THAT(labels(box), HasSubstr("zwischen 1 und 16"));
        test::pressButton(box, "OK");
    });
    // The refused value leaves the dialog open; it takes the next one.
    answers.will([](QWidget& dialog) {
        edit(dialog, 0).setText("4");
        test::pressButton(dialog, "OK");
    });
    choose("Ansicht", "Tabulatoren setzen...");
    EXPECT_EQ(window->activeView()->tabStops(), 16);
    window->activeView()->document()->setModified(false);
    window->close();
    const std::string settings = base::readFile(path("scribe.ini"));
    EXPECT_THAT(settings, HasSubstr("TabStops=16"));
    EXPECT_THAT(settings, HasSubstr("VecTemplate=1"));
    EXPECT_THAT(settings, HasSubstr("WindowPos="));
    EXPECT_THAT(settings, testing::Not(HasSubstr("Header=")));
    EXPECT_THAT(settings, testing::Not(HasSubstr("PreviewPages")));
}

TEST_F(Editor, PreviewKeepsThePagesSideBySideThatTheUserChose) {
    base::writeFile(path("scribe.ini"), "[Settings]\r\nPreviewPages=2\r\n");
    base::writeFile(path("two.txt"), "first\f\r\nsecond\r\n");
    start();
    window->openFile(path("two.txt"));
    answers.will([](QWidget& dialog) {
        EXPECT_EQ(dialog.findChild<QPrintPreviewWidget*>()->viewMode(), QPrintPreviewWidget::FacingPagesView);
        // The preview's own button for one page at a time.
        for (QAction* action : dialog.findChildren<QAction*>())
            if (action->text() == "Show single page") action->trigger();
        QMetaObject::invokeMethod(&dialog, "reject", Qt::QueuedConnection);
    });
    choose("File", "Print Preview");
    window->close();
    EXPECT_THAT(base::readFile(path("scribe.ini")), HasSubstr("PreviewPages=1"));
}

TEST_F(Editor, PreviewOpensAtThePageThatHoldsTheCaret) {
    start();
    choose("File", "New");
    // Numbered lines, with a page break after the tenth where asked, previewed with the caret at the start of the
    // line `caretLine` (from 0): the page that the preview opens at, and how many it has.
    const auto preview = [this](int lines, bool pageBreak, int caretLine) {
        QString text;
        for (int line = 1; line <= lines; ++line)
            text += QString("line %1%2\n").arg(line).arg(pageBreak && line == 10 ? "\f" : "");
        view().setPlainText(text);
        QTextCursor caret = view().textCursor();
        caret.movePosition(QTextCursor::Start);
        caret.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, caretLine);
        view().setTextCursor(caret);
        std::pair<int, int> shown;
        answers.will([&shown](QWidget& dialog) {
            QApplication::processEvents();
            const auto* widget = dialog.findChild<QPrintPreviewWidget*>();
            shown = {widget->currentPage(), widget->pageCount()};
            QMetaObject::invokeMethod(&dialog, "reject", Qt::QueuedConnection);
        });
        choose("File", "Print Preview");
        return shown;
    };
    // How many lines a page holds: one more makes a second page.
    int full = 1, over = 400;
    ASSERT_GT(preview(over, false, 0).second, 1);
    while (over - full > 1) {
        const int middle = (full + over) / 2;
        (preview(middle, false, 0).second == 1 ? full : over) = middle;
    }
    const int room = full;
    ASSERT_GT(room, 10);
    // Ten lines and the break, then three full pages.
    const int lines = 10 + 3 * room;
    for (const auto& [caretLine, page] : std::vector<std::pair<int, int>>{
             {0, 1}, {9, 1}, {10, 2}, {10 + room - 1, 2}, {10 + room, 3}, {10 + 2 * room, 4}, {lines, 4}}) {
        const auto [shown, pages] = preview(lines, true, caretLine);
        EXPECT_EQ(pages, 4);
        EXPECT_EQ(shown, page) << "the caret on line " << caretLine + 1;
    }
    // Once open, the preview stays at the page that the user goes to, whatever else changes in it.
    int stayed = 0;
    answers.will([&stayed](QWidget& dialog) {
        QApplication::processEvents();
        auto* widget = dialog.findChild<QPrintPreviewWidget*>();
        widget->setCurrentPage(1);
        widget->zoomIn();
        widget->setViewMode(QPrintPreviewWidget::FacingPagesView);
        widget->setLandscapeOrientation();
        QApplication::processEvents();
        stayed = widget->currentPage();
        QMetaObject::invokeMethod(&dialog, "reject", Qt::QueuedConnection);
    });
    choose("File", "Print Preview");
    EXPECT_EQ(stayed, 1);
}

TEST_F(Editor, KeyboardShortcutsWorkOnTheWindow) {
    start();
    window->newDocument(false);
    window->activateWindow();
    QApplication::processEvents();
    type("one two");
    // Select all, copy, paste at the end; undo; the second keys of each pair.
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_End, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(view().toPlainText().toStdString(), "one twoone two");
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view().toPlainText().toStdString(), "one two");
    key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(view().toPlainText().toStdString(), "one twoone two");
    key(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(view().toPlainText().toStdString(), "one two");
    // A lock key lights its pane in the status bar, and the next press puts it out.
    const auto pane = [this](const QString& name) {
        for (auto* label : window->findChildren<QLabel*>())
            if (label->text() == name) return label->isEnabled();
        ADD_FAILURE() << "no pane " << name.toStdString();
        return false;
    };
    key(Qt::Key_CapsLock);
    EXPECT_TRUE(pane("CAP"));
    EXPECT_FALSE(pane("NUM"));
    key(Qt::Key_CapsLock);
    EXPECT_FALSE(pane("CAP"));
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Insert, Qt::ControlModifier);
    key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(view().toPlainText().toStdString(), " two");
    key(Qt::Key_End);
    key(Qt::Key_X, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(view().toPlainText().toStdString(), " twooneone");

    // Find, find next and replace.
    key(Qt::Key_F, Qt::ControlModifier);
    auto* find = window->findChild<FindDialog*>();
    ASSERT_TRUE(find && find->isVisible());
    edit(*find, 0).setText("one");
    find->hide();
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_F3);
    EXPECT_EQ(view().textCursor().selectedText().toStdString(), "one");
    EXPECT_EQ(view().textCursor().selectionStart(), 4);
    key(Qt::Key_F3);
    EXPECT_EQ(view().textCursor().selectionStart(), 7);
    key(Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(find->isVisible());
    EXPECT_EQ(find->findChildren<QLineEdit*>().size(), 2u);
    find->hide();

    // A new window, and F6 and Shift+F6 between the two.
    DocumentView* first = window->activeView();
    key(Qt::Key_N, Qt::ControlModifier);
    DocumentView* second = window->activeView();
    EXPECT_NE(second, first);
    key(Qt::Key_F6);
    EXPECT_EQ(window->activeView(), first);
    key(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(window->activeView(), second);

    // Save (of a changed document), open, print and About open their dialogs.
    type("x");
    for (const auto& [keys, modifiers] :
         std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_S, Qt::ControlModifier},
                                                                {Qt::Key_O, Qt::ControlModifier},
                                                                {Qt::Key_P, Qt::ControlModifier},
                                                                {Qt::Key_Escape, Qt::AltModifier}}) {
        bool came = false;
        answers.will([&came](QWidget& dialog) {
            came = true;
            QMetaObject::invokeMethod(&dialog, "reject", Qt::QueuedConnection);
        });
        key(keys, modifiers);
        EXPECT_TRUE(came) << QKeySequence(keys | modifiers).toString().toStdString();
        window->activateWindow();
        QApplication::processEvents();
    }
    window->activeView()->document()->setModified(false);
    first->document()->setModified(false);
}

}  // namespace
}  // namespace scribe
