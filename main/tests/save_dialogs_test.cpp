// The dialogs in which a file to be written is named: the picture list, the exercise legend, the norms booklet and the
// indications. The suite's paths find a file whatever the case of its name and without trailing blanks and dots, so
// each asks about the file that a typed name leads to, writes that file and hands it to the editor; and a name whose
// letters the code page lacks is refused by them.

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <filesystem>

#include "base/file.h"
#include "base/path.h"
#include "formats/dbase.h"
#include "main/state/languages.h"
#include "main/state/start_up.h"
#include "main/tests/dialog_user.h"
#include "main/tests/stand_ins.h"
#include "main/windows/main_window.h"
#include "main/windows/window_host.h"
#include "testing/message_boxes.h"
#include "testing/typed_names.h"

namespace hub {
namespace {

using namespace testing;
using Step = DialogUser::Step;
using Ui = const OpenDialog&;

class SaveDialogs : public Test, public StandIns, public WithParamInterface<const char*> {
public:
    SaveDialogs() : StandIns(GetParam()) {
        installation.settings().toolFlags.set(formats::Tool::Admin);
        installation.settings().toolFlags.set(formats::Tool::Chooser);
        for (const char* picture : {"bmp/own/a.BMP", "bmp/own/b.BMP"}) installation.writeBytes(picture, "");
        base::createFolder(folder);
        installation.saveSettings();
        loadInstallation(state);
        window = std::make_unique<MainWindow>(state, host);
        window->begin({});
        settle();
    }
    void TearDown() override { EXPECT_THAT(installation.errorLog(), IsEmpty()); }

    bool german() const { return std::string(GetParam()) == "D"; }

    void settle() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->menuBar()->isEnabled() || !window->isVisible(); }, 60000));
    }

    /// The user types `typed` into the chooser's name box in `folder` and saves; where the chooser is still open
    /// then, after No to its question or with a name refused, the user cancels it.
    Step typesName(const std::string& typed) const {
        return [this, typed](Ui ui) {
            auto& files = dynamic_cast<QFileDialog&>(ui.widget());
            files.setDirectory(QString::fromStdString(folder));
            auto* name = files.findChild<QLineEdit*>("fileNameEdit");
            name->setFocus();
            name->clear();
            ui.type(typed);
            EXPECT_EQ(name->text().toStdString(), typed);
            ui.widget().accept();
            if (files.isVisible()) files.reject();
        };
    }
    static Step answers(std::string& asked, bool replace) {
        return [&asked, replace](Ui ui) {
            auto& box = dynamic_cast<QMessageBox&>(ui.widget());
            asked = box.text().toStdString();
            box.button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        };
    }

    /// Each dialog: the steps before its chooser, and what it writes, as its rules give it.
    struct Dialog {
        std::string name;
        ActionCode action;
        std::vector<Step> before;
        std::function<void(const std::string& written)> expectWritten;
    };
    std::vector<Dialog> dialogs() {
        const Texts& texts = state.texts;
        const Step savesBothPictures = [&texts](Ui ui) {
            ui.click(texts[LanguageText::selectAll]);
            ui.click(texts[LanguageText::saveAs]);
            // The list stays open when nothing has been saved.
            if (ui.isOpen()) ui.click(texts[LanguageText::cancel]);
        };
        const bool inGerman = german();
        return {
            {"picture list",
             ActionCode::PictureList,
             {[this](Ui ui) { ui.choosePath(installation.path("bmp/own")); }, savesBothPictures},
             [](const std::string& written) {
                 EXPECT_EQ(written, "2 elements\r\nown\\a.BMP,n1,*\r\nown\\b.BMP,n2,*\r\n***");
             }},
            {"legend",
             ActionCode::ExerciseLegend,
             {},
             [inGerman](const std::string& written) {
                 // Each exercise between two rules, named first in the user's language.
                 const std::string rule(76, '-');
                 EXPECT_THAT(written, HasSubstr(rule +
                                                (inGerman ? "\r\n\x8e"
                                                            "pfel Apples"
                                                          : "\r\nApples \x8e"
                                                            "pfel") +
                                                "    file: STAND\r\n" + rule + "\r\n"));
             }},
            {"norms booklet",
             ActionCode::NormsBooklet,
             {},
             [inGerman](const std::string& written) {
                 EXPECT_THAT(written, StartsWith(inGerman ? "VELMORA, Buch der Normwerte\r\n"
                                                          : "VELMORA, Booklet of Norms\r\n"));
             }},
            {"indications",
             ActionCode::IndicationText,
             {},
             [](const std::string& written) { EXPECT_EQ(written, "the indications\r\n"); }},
        };
    }
    /// The indications are written by the tables' helper, into the file that it is handed in the ANSI page.
    Play writesIndications() const {
        return [this] {
            const std::string file =
                formats::DbfTable(installation.path("ii/_.DBF"), base::ansiPage(state.codePage())).record(1).trimmed(4);
            base::writeFile(file, "the indications\r\n");
            leaves("OK\r\n")();
        };
    }

    const std::string folder = installation.folder() + "out";
    DialogUser user;
    WindowHost host{*this};
    ProgramState state{.host = host, .vvorDirectory = installation.folder()};
    std::unique_ptr<MainWindow> window;
};

TEST_P(SaveDialogs, ANameThatLeadsToAnExistingFileAsksAboutThatFileNoKeepsItAndYesWritesIt) {
    const std::string kept = "KEEP ME\r\n";
    std::string asked;
    for (const Dialog& dialog : dialogs()) {
        for (const std::string& typed : test::spellingsOf("keep.txt")) {
            SCOPED_TRACE(dialog.name + " [" + typed + "]");
            for (const bool replace : {false, true}) {
                installation.writeBytes("out/keep.txt", kept);
                commands.clear();
                asked.clear();
                if (dialog.action == ActionCode::IndicationText && replace) willRun({writesIndications()});
                std::vector<Step> steps = dialog.before;
                steps.push_back(typesName(typed));
                steps.push_back(answers(asked, replace));
                user.will(steps);
                window->perform({dialog.action, "", dialog.name});
                settle();
                EXPECT_EQ(asked, test::replaceQuestion("keep.txt", german()));
                EXPECT_THAT(base::listFiles(folder), ElementsAre("keep.txt"));
                if (!replace) {
                    EXPECT_EQ(installation.readBytes("out/keep.txt"), kept);
                    EXPECT_THAT(started(), IsEmpty());
                    continue;
                }
                dialog.expectWritten(installation.readBytes("out/keep.txt"));
                // The editor opens the file that was written.
                ASSERT_THAT(commands, Not(IsEmpty()));
                EXPECT_THAT(commands.back().arguments, Contains(folder + "/keep.txt")) << started().back();
            }
        }
    }
}

TEST_P(SaveDialogs, ANameWithLettersThatTheCodePageLacksIsKeptAsTypedAndRefusedByThem) {
    for (const Dialog& dialog : dialogs()) {
        SCOPED_TRACE(dialog.name);
        commands.clear();
        const std::string typed = folder + "/Łódź.txt";
        std::vector<Step> steps = dialog.before;
        steps.push_back(typesName("Łódź.txt"));
        steps.push_back([&](Ui ui) {
            EXPECT_THAT(ui.text(),
                        HasSubstr(german() ? "Die Dateien des Programms können diese Zeichen des Pfads nicht "
                                             "aufnehmen: Ł ź\n" +
                                                 typed + "\nBitte wählen Sie einen Pfad ohne diese Zeichen."
                                           : "The suite's files cannot hold these characters of the path: Ł ź\n" +
                                                 typed + "\nPlease choose a path without them."));
            ui.click("OK");
        });
        user.will(steps);
        window->perform({dialog.action, "", dialog.name});
        settle();
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        EXPECT_THAT(started(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, SaveDialogs, Values("USA", "D"), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace hub
