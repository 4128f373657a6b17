#include <utime.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollArea>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <ranges>
#include <set>

#include "base/file.h"
#include "base/path.h"
#include "formats/person_files.h"
#include "formats/tar_listing.h"
#include "main/dialogs/dialog.h"
#include "main/dialogs/dialogs.h"
#include "main/dialogs/series_editor.h"
#include "main/dialogs/widgets.h"
#include "main/person/identification.h"
#include "main/results/result_tables.h"
#include "main/runner/processes.h"
#include "main/series/series_draft.h"
#include "main/state/languages.h"
#include "main/state/start_up.h"
#include "main/tests/dialog_user.h"
#include "main/tests/shipped_state.h"
#include "main/tests/training.h"
#include "main/tools/own_tools.h"
#include "main/transfer/person_transfer.h"
#include "main/windows/screen_layout.h"
#include "platform/printer.h"
#include "testing/damage.h"
#include "testing/installation.h"
#include "testing/message_boxes.h"
#include "testing/scratch_folder.h"
#include "testing/small_drive.h"
#include "testing/widget_checks.h"

namespace hub {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Lines = std::vector<std::string>;
using Ui = const OpenDialog&;

class DataDialogs : public Training {
protected:
    explicit DataDialogs(const std::string& language = "USA") : Training(language) {
        assumeFinishedRun();
        for (const char* folder : {"series", "codes"}) {
            std::filesystem::remove_all(installation.path(folder));
            base::createFolder(installation.path(folder));
        }
    }

    void addPerson(const std::string& code, const std::string& name) {
        formats::writePersonCodeFile(installation.path("codes"), {.name = name, .values = {34, 2}, .code = code},
                                     state.codePage());
    }

    static Lines seriesFile(const Lines& body) {
        Lines lines{"Eins", "One", "3", "4", "5", "6", "7", "8", "9", "10"};
        lines.insert(lines.end(), body.begin(), body.end());
        return lines;
    }

    static DialogUser::Step choosesPath(const std::string& path) {
        return [=](Ui ui) { ui.choosePath(path); };
    }

    /// The installation's settings name its folders as shipped, relative to it, since a test runs elsewhere.
    void nameFoldersAsShipped() {
        using formats::Path;
        for (const auto& [folder, line] : {std::pair{Path::Programs, ".\\"},
                                           {Path::Series, "series\\"},
                                           {Path::Results, "results\\"},
                                           {Path::Exchange, "ii\\"},
                                           {Path::ReportTarget, "results\\R\\*"},
                                           {Path::PersonCodes, "codes\\"}})
            installation.settings().path(folder) = line;
        installation.saveSettings();
    }

    DialogUser user;
};

TEST_F(DataDialogs, APersonIsShownFirstAndAcceptedOnlyUnderTheCodeThatStandsThere) {
    addPerson("ÄB", "Anna");
    addPerson("ÄB2", "Berta");
    const auto enter = [](Ui ui, const std::string& keys, const std::string& answer) {
        ui.type(keys);
        ui.press(Qt::Key_Return);
        EXPECT_TRUE(ui.isOpen());
        EXPECT_THAT(ui.text(), HasSubstr(answer));
    };
    user.will({[&](Ui ui) {
                   enter(ui, "äb", "Ms Anna, 34 years");
                   ui.press(Qt::Key_Escape);
               },
               [&](Ui ui) {
                   enter(ui, "zz", "not known");
                   const std::string label = state.texts[MenuText::personCodeTitle];
                   ui.fill(label, "łś€1");
                   EXPECT_EQ(ui.value(label), "LSEUR1") << "a code as the code page stores it";
                   ui.fill(label, "");
                   enter(ui, "äb", "Anna");
                   enter(ui, "2", "Berta");
                   ui.press(Qt::Key_Return);
               }});
    EXPECT_FALSE(runPersonCodeDialog(nullptr, state));
    EXPECT_EQ(state.person.code, "JM1");
    EXPECT_TRUE(runPersonCodeDialog(nullptr, state));
    EXPECT_EQ(state.person.code + state.person.name, "ÄB2Berta");
}

// A dialog whose text changes, as the end of a backup does, fits it anew each time it is placed: a text too tall for
// the screen scrolls beside the buttons, and a short one that takes its place stands in the dialog as before.
TEST_F(DataDialogs, ATextSetAnewIsFittedAnewWhenTheDialogIsPlacedAgain) {
    // Off the display a window that is shown takes its new place only later.
    const auto showPlaced = [](Dialog& dialog) {
        dialog.hide();
        dialog.place();
        dialog.show();
        QApplication::processEvents();
    };
    std::string tall;
    for (int line = 1; line <= 60; ++line)
        tall += base::format("%s/Gruppe%02d/%s/results\n", installation.folder().c_str(), line,
                             std::string(90, 'r').c_str());
    Dialog dialog(nullptr, state, "Backup");
    QLabel* text = addText(dialog.body(), tall + "The last line.");
    QPushButton* ok = dialog.addOk();
    for (int round = 0; round < 2; ++round) {
        text->setText(qText(tall + "The last line."));
        showPlaced(dialog);
        ASSERT_EQ(dialog.findChildren<QScrollArea*>().size(), 1);
        EXPECT_THAT(test::wholeTextFaults(*text, homeScreen().size()), IsEmpty());
        EXPECT_EQ(test::withoutBreakMarks(text->text()), tall + "The last line.");
        EXPECT_TRUE(dialog.rect().contains(QRect(ok->mapTo(&dialog, QPoint()), ok->size())));
        EXPECT_LE(dialog.height(), homeScreen().availableGeometry().height() - 48);

        text->setText("Finished.");
        showPlaced(dialog);
        EXPECT_THAT(dialog.findChildren<QScrollArea*>(), IsEmpty());
        EXPECT_EQ(text->parentWidget(), &dialog);
        EXPECT_EQ(text->text().toStdString(), "Finished.");
        EXPECT_LT(dialog.height(), 200);
    }
}

TEST_F(DataDialogs, ARowGoesOnlyWhenNothingOfThePersonIsLeft) {
    for (const char* code : {"A", "B", "C", "D"}) addPerson(code, code);
    installation.writeBytes("results/VV/B/sub/x", "");
    state.person = findPerson(state, "C").value();
    user.will({[](Ui ui) {
                   ui.select({0, 1, 2});
                   ui.press(Qt::Key_Delete);
                   EXPECT_THAT(ui.rows(), ElementsAre("B", "C", "D"));
                   ui.click("Cancel");
               },
               clicks("No"), clicks("Yes"), clicks("Yes")});
    runDeletePersonDialog(nullptr, state);
    EXPECT_THAT(messages, ElementsAre(HasSubstr('\n' + installation.path("results/VV/B") + '\n')));
    EXPECT_FALSE(installation.has("codes/A"));
    EXPECT_TRUE(installation.has("codes/B")) << "kept with the folder that stays";
    EXPECT_TRUE(installation.has("codes/C"));
    EXPECT_EQ(state.person.code, "C") << "kept, since the answer was no";

    user.will({[](Ui ui) {
                   ui.select({1});
                   ui.press(Qt::Key_Delete);
                   EXPECT_THAT(ui.rows(), ElementsAre("B", "D"));
                   ui.click("Cancel");
               },
               clicks("Yes")});
    runDeletePersonDialog(nullptr, state);
    EXPECT_FALSE(installation.has("codes/C"));
    EXPECT_EQ(state.person, state.menu.guest) << "the guest stands in for the deleted person";
    EXPECT_EQ(installation.readLines("ii/P.DAT").at(0), state.menu.menuFilePersonName);
}

TEST_F(DataDialogs, ADeletionInADataFolderLeavesNoneOfThePersonsFilesThereNorInTheInstallation) {
    using formats::Path;
    formats::VvorSettings group = installation.settings();
    nameFoldersAsShipped();
    // A data folder as the set-up makes it: its own results and exchange files, the installation's persons.
    const test::ScratchFolder elsewhere;
    const std::string folder = elsewhere / "Gruppe/";
    group.path(Path::Results) = folder + "results/";
    group.path(Path::Exchange) = folder + "ii/";
    group.path(Path::ReportTarget) = folder + "results/r/*";
    base::createFolder(folder + "ii");
    formats::WriteVvor(folder, group);
    state.vvorDirectory = folder;
    state.settings = group;

    addPerson("JM1", "Jörg");
    addPerson("JM10", "Jan");
    const std::string own = installation.folder() + "results/";
    const std::string its = folder + "results/";
    for (const char* file :
         {"series/PS/JM1", "series/PS/JM10", "results/VV/JM1/2", "results/VV/JM1/ROU.DAT", "results/VV/JM10/2",
          "results/R/JM1.REP", "results/R/JM10.REP", "results/R/JM1-20250203-140509.pdf",
          "results/printouts/JM1-20250203-140510.pdf", "results/printouts/JM10-20250203-140510.pdf"})
        installation.writeBytes(file, file);
    for (const char* file : {"vv/JM1/3", "vv/JM10/3", "r/JM1.REP", "r/JM10.REP", "printouts/JM1-20250203-140511-2.pdf",
                             "printouts/JM10-20250203-140511.pdf"})
        elsewhere.write(std::string("Gruppe/results/") + file, file);
    // What waits for the person's files would bring them back at the next start in either place.
    installation.writeBytes("results/REPORTS.waiting",
                            ">results\\R\\JM1.REP\n|a report\n+results\\VV\\JM1\\2\n|a line\n"
                            ">results\\R\\JM10.REP\n|another report\n");
    elsewhere.write("Gruppe/results/REPORTS.waiting", "+" + its + "vv\\JM1\\3\n|a line\n");

    const auto everything = [](const std::string& results) {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(results))
            found.insert(entry.path().lexically_relative(results).string());
        return found;
    };
    const auto others = [](std::set<std::string> files) {
        std::erase_if(files, [](const std::string& file) {
            return file == "REPORTS.waiting" || std::ranges::any_of(std::filesystem::path(file), [](const auto& part) {
                       const std::string name = part.string();
                       return name == "JM1" || name.starts_with("JM1.") || name.starts_with("JM1-");
                   });
        });
        return files;
    };
    const std::set<std::string> ownLeft = others(everything(own));
    const std::set<std::string> itsLeft = others(everything(its));
    ASSERT_EQ(everything(own).size() - ownLeft.size(), 7u) << "the person's, and what waits";
    ASSERT_EQ(everything(its).size() - itsLeft.size(), 5u);

    user.will({[](Ui ui) {
                   ui.select({0});
                   ui.press(Qt::Key_Delete);
                   EXPECT_THAT(ui.rows(), ElementsAre("JM10"));
                   ui.click("Cancel");
               },
               [](Ui ui) {
                   EXPECT_THAT(ui.text(), HasSubstr("JM1 - delete all data of this person?\n\n"
                                                    "Files of this person in other data folders are not deleted."));
                   ui.click("Yes");
               }});
    runDeletePersonDialog(nullptr, state);
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_FALSE(installation.has("codes/JM1"));
    EXPECT_FALSE(installation.has("series/PS/JM1"));
    std::set<std::string> ownAfter = ownLeft;
    ownAfter.insert("REPORTS.waiting");
    EXPECT_EQ(everything(own), ownAfter) << "another person's report still waits";
    EXPECT_EQ(everything(its), itsLeft);
    EXPECT_EQ(installation.readBytes("results/REPORTS.waiting"), ">results\\R\\JM10.REP\n|another report\n");

    // A data folder with persons of its own: its JM10 may be someone else than the installation's.
    group.path(Path::PersonCodes) = folder + "codes/";
    state.settings = group;
    base::createFolder(folder + "codes");
    formats::writePersonCodeFile(folder + "codes", {.name = "Jana", .values = {34, 2}, .code = "JM10"},
                                 state.codePage());
    user.will({[](Ui ui) {
                   ui.select({0});
                   ui.press(Qt::Key_Delete);
                   ui.click("Cancel");
               },
               clicks("Yes")});
    runDeletePersonDialog(nullptr, state);
    EXPECT_FALSE(base::fileExists(its + "r/JM10.REP"));
    EXPECT_TRUE(installation.has("results/R/JM10.REP"));
    EXPECT_TRUE(installation.has("results/VV/JM10/2"));
    EXPECT_TRUE(installation.has("codes/JM10"));
}

/// Every file of the list with its bytes, and nothing for one that is not there.
std::map<std::string, std::optional<std::string>> bytesOf(const std::vector<std::string>& files) {
    std::map<std::string, std::optional<std::string>> found;
    for (const std::string& file : files)
        found[file] = base::fileExists(file) ? std::optional(base::readFile(file)) : std::nullopt;
    return found;
}

TEST_F(DataDialogs, TwoPersonsOfOneCodeInTheInstallationAndInADataFolderOfItsOwnCodesKeepEachOthersFiles) {
    using formats::Path;
    const formats::VvorSettings own = installation.settings();
    nameFoldersAsShipped();
    const test::ScratchFolder elsewhere;
    const std::string home = installation.folder();
    // Şule Yıldız of the installation, with her series, value histories, report, printout and a report that waits.
    const std::vector<std::string> sule{home + "codes/SY01",
                                        home + "series/PS/SY01",
                                        home + "results/VV/SY01/2",
                                        home + "results/VV/SY01/ROU.DAT",
                                        home + "results/R/SY01.REP",
                                        home + "results/printouts/SY01-20250203-140510.pdf",
                                        home + "results/REPORTS.waiting"};

    enum class Layout { AsSetUp, SharingTheResultsToo };
    enum class Side { DataFolder, Installation };
    struct Round {
        Layout layout;
        Side side;
        const char* language = "USA";
        /// Where the question is looked at.
        QSize screen{1024, 768};
    };
    int round = 0;
    for (const auto& [layout, side, language, screen] :
         {Round{Layout::AsSetUp, Side::DataFolder},
          {Layout::AsSetUp, Side::Installation},
          {Layout::SharingTheResultsToo, Side::DataFolder, "USA", {1920, 1080}},
          {Layout::AsSetUp, Side::DataFolder, "D"}}) {
        SCOPED_TRACE(++round);
        ASSERT_TRUE(useHomeScreenOfSize(screen));
        // A data folder with person codes of its own; as set up, its series are the installation's.
        const std::string folder = elsewhere / ("Gruppe" + std::to_string(round) + '/');
        formats::VvorSettings group = own;
        group.languageCode = language;
        group.path(Path::PersonCodes) = folder + "codes/";
        group.path(Path::Exchange) = folder + "ii/";
        if (layout == Layout::AsSetUp) {
            group.path(Path::Results) = folder + "results/";
            group.path(Path::ReportTarget) = folder + "results/r/*";
        }
        base::createFolder(folder + "ii");
        base::createFolder(folder + "codes");
        formats::WriteVvor(folder, group);

        formats::writePersonCodeFile(home + "codes", {.name = "Sule Yildiz", .values = {61, 2}, .code = "SY01"},
                                     state.codePage());
        for (size_t file = 1; file < sule.size() - 1; ++file) {
            base::createFolder(base::folderOf(sule[file]));
            base::writeFile(sule[file], "Sule " + std::to_string(file));
        }
        base::writeFile(home + "results/REPORTS.waiting", ">results\\R\\SY01.REP\n|her report\n");
        // Sabine Eigen of the data folder, who has run once: her results lie where the data folder keeps them.
        formats::writePersonCodeFile(folder + "codes", {.name = "Sabine Eigen", .values = {45, 2}, .code = "SY01"},
                                     state.codePage());
        std::vector<std::string> sabine{folder + "codes/SY01"};
        if (layout == Layout::AsSetUp) {
            for (const char* file :
                 {"results/vv/SY01/3", "results/r/SY01.REP", "results/printouts/SY01-20250203-140511.pdf"}) {
                base::createFolder(base::folderOf(folder + file));
                base::writeFile(folder + file, file);
                sabine.push_back(folder + file);
            }
        }
        const auto suleBefore = bytesOf(sule);
        const auto sabineBefore = bytesOf(sabine);

        state.settings = side == Side::DataFolder ? group : own;
        state.vvorDirectory = side == Side::DataFolder ? folder : home;
        std::string question;
        user.will({[](Ui ui) {
                       ui.select({0});
                       ui.press(Qt::Key_Delete);
                       EXPECT_THAT(ui.rows(), IsEmpty());
                       ui.click("Cancel");
                   },
                   [&](Ui ui) {
                       question = ui.text();
                       ui.click("Yes");
                   }});
        messages.clear();
        runDeletePersonDialog(nullptr, state);
        EXPECT_THAT(messages, IsEmpty());

        const std::string stays =
            (group.languageCode == "D"
                 ? "\n\nDiese Dateien bleiben erhalten, denn sie gehören auch der Person mit diesem Code in der "
                   "Installation ("
                 : "\n\nThese files stay, since they are also those of the person with this code in the "
                   "installation (") +
            base::resolvePath(home + "codes/SY01") + "):\n";
        const std::string others = group.languageCode == "D"
                                       ? "Dateien dieser Person in anderen Datenordnern werden nicht gelöscht."
                                       : "Files of this person in other data folders are not deleted.";
        if (side == Side::Installation) {
            // The installation knows no data folder: its person goes whole, and the other keeps all of hers.
            EXPECT_THAT(question, Not(HasSubstr("stay")));
            EXPECT_EQ(bytesOf(sabine), sabineBefore);
            for (size_t file = 0; file < sule.size() - 1; ++file) EXPECT_FALSE(base::fileExists(sule[file])) << file;
            continue;
        }
        EXPECT_EQ(bytesOf(sule), suleBefore) << "every file of the installation's person, byte for byte";
        for (const std::string& file : sabine) EXPECT_FALSE(base::fileExists(file)) << file;
        if (layout == Layout::AsSetUp) {
            EXPECT_FALSE(base::folderExists(folder + "results/vv/SY01"));
            EXPECT_THAT(question, HasSubstr(others + stays + base::resolvePath(home + "series/PS/SY01")));
        } else {
            EXPECT_THAT(question, HasSubstr(stays));
            for (const char* file : {"series/PS/SY01", "results/VV/SY01", "results/R/SY01.REP",
                                     "results/printouts/SY01-20250203-140510.pdf"})
                EXPECT_THAT(question, HasSubstr('\n' + base::resolvePath(home + file))) << file;
            EXPECT_THAT(question, Not(HasSubstr("ROU.DAT"))) << "the personal folder is named as one";
        }
    }
}

/// The dialogs in each language.
class DataDialogsIn : public DataDialogs, public testing::WithParamInterface<const char*> {
protected:
    DataDialogsIn() : DataDialogs(GetParam()) {}

    bool german() const { return std::string(GetParam()) == "D"; }
};

TEST_P(DataDialogsIn, ADeletionInADataFolderOfTheInstallationsCodesButItsOwnSeriesLeavesNoSeriesBehind) {
    using formats::Path;
    const formats::VvorSettings own = installation.settings();
    nameFoldersAsShipped();
    const std::string home = installation.folder();
    // "Apart": the installation's person codes, but series, results and exchange files of its own.
    const test::ScratchFolder elsewhere;
    const std::string apart = elsewhere / "Apart/";
    formats::VvorSettings settings = dataFolderSharingTheCodes(own, apart);

    // Şule Yıldız, with series A in the data folder, and her namesake by prefix SY010, who keeps all of his.
    addPerson("SY01", "Sule Yildiz");
    addPerson("SY010", "Sven Yilmaz");
    const std::vector<std::string> sule{home + "codes/SY01",
                                        home + "series/PS/SY01",
                                        home + "results/VV/SY01/2",
                                        home + "results/R/SY01.REP",
                                        home + "results/printouts/SY01-20261231-081915.pdf",
                                        apart + "series/PS/SY01",
                                        apart + "results/vv/SY01/3",
                                        apart + "results/r/SY01.REP"};
    const std::vector<std::string> sven{
        home + "codes/SY010",          home + "series/PS/SY010",         home + "results/VV/SY010/2",
        home + "results/R/SY010.REP",  apart + "series/PS/SY010",        apart + "results/vv/SY010/3",
        apart + "results/r/SY010.REP", home + "results/REPORTS.waiting", apart + "results/REPORTS.waiting"};
    for (const auto& file : sule | std::views::drop(1)) {
        base::createFolder(base::folderOf(file));
        base::writeFile(file, "of " + file);
    }
    for (const auto& file : sven | std::views::drop(1)) {
        base::createFolder(base::folderOf(file));
        base::writeFile(file, "of " + file);
    }
    // Reports that wait for her files would bring them back at the next start.
    base::writeFile(home + "results/REPORTS.waiting",
                    ">results\\R\\SY01.REP\n|her report\n>results\\R\\SY010.REP\n|his report\n");
    base::writeFile(apart + "results/REPORTS.waiting",
                    "+" + apart + "results\\vv\\SY010\\3\n|his line\n+" + apart + "results\\vv\\SY01\\3\n|her line\n");
    auto svenBefore = bytesOf(sven);
    svenBefore[home + "results/REPORTS.waiting"] = ">results\\R\\SY010.REP\n|his report\n";
    svenBefore[apart + "results/REPORTS.waiting"] = "+" + apart + "results\\vv\\SY010\\3\n|his line\n";

    state.settings = settings;
    state.vvorDirectory = apart;
    std::string question;
    user.will({[&](Ui ui) {
                   ui.select({0});
                   ui.press(Qt::Key_Delete);
                   EXPECT_THAT(ui.rows(), ElementsAre("SY010"));
                   ui.click(german() ? "Abbrechen" : "Cancel");
               },
               [&](Ui ui) {
                   question = ui.text();
                   ui.click(german() ? "Ja" : "Yes");
               }});
    runDeletePersonDialog(nullptr, state);
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_THAT(question,
                HasSubstr(german() ? "SY01 - alle Daten dieser Person löschen?\n\n"
                                     "Dateien dieser Person in anderen Datenordnern werden nicht gelöscht.\n"
                                     "Dieser Datenordner verwendet die Personencodes der Installation: Die Dateien "
                                     "dieser Person in der Installation werden ebenfalls gelöscht."
                                   : "SY01 - delete all data of this person?\n\n"
                                     "Files of this person in other data folders are not deleted.\n"
                                     "This data folder uses the installation's person codes: the files of this "
                                     "person in the installation are deleted too."));
    EXPECT_THAT(question, Not(HasSubstr(german() ? "bleiben" : "stay")));
    for (const std::string& file : sule) EXPECT_FALSE(base::fileExists(file)) << file;
    for (const char* folder : {"results/VV/SY01"}) EXPECT_FALSE(base::folderExists(home + folder));
    EXPECT_FALSE(base::folderExists(apart + "results/vv/SY01"));
    EXPECT_EQ(bytesOf(sven), svenBefore) << "every file of the other person, byte for byte";

    // Nothing is left that a new person of her code would be handed, neither here nor in the installation.
    EXPECT_THAT(formats::personalFilesOf(settings, apart, "SY01"), IsEmpty());
    EXPECT_THAT(formats::personalFilesOf(installation.settings(), home, "SY01"), IsEmpty());
    EXPECT_THAT(formats::personalFilesOf(settings, apart, "SY010"), Not(IsEmpty()));
}

TEST_P(DataDialogsIn, ADeletionThatCannotRemoveEverythingKeepsTheCodeAndSaysSoAndASecondOneRemovesTheRest) {
    const std::string person = "results/VV/AR01/";
    // What keeps the deletion from the personal folder: a sub-folder of the user's, or a file that the system will
    // not remove; each is out of the way before the second deletion.
    const struct {
        const char* obstacle;
        std::string inTheWay;
        std::function<void()> clear;
    } cases[]{
        {"a sub-folder", person + "sub/x", [&] { std::filesystem::remove_all(installation.path(person + "sub")); }},
        {"a file that stays", person + "3", [] { base::setFileFault({}); }}};
    const auto deletes = [&](Ui ui) {
        ui.select({0});
        ui.press(Qt::Key_Delete);
        EXPECT_THAT(ui.rows(), ElementsAre("AR01")) << "the row stays while the code does";
        ui.click(german() ? "Abbrechen" : "Cancel");
    };
    const auto deletesAll = [&](Ui ui) {
        ui.select({0});
        ui.press(Qt::Key_Delete);
        EXPECT_THAT(ui.rows(), IsEmpty());
        ui.click(german() ? "Abbrechen" : "Cancel");
    };
    const std::string stays = german() ? "\n\nDer Code AR01 bleibt daher in der Liste: Löschen Sie ihn noch einmal, "
                                         "wenn nichts mehr im Weg ist, dann geht auch der Rest."
                                       : "\n\nThe code AR01 therefore stays in the list: delete it again once nothing "
                                         "is in the way, and the rest goes too.";
    for (const auto& [obstacle, inTheWay, clear] : cases) {
        SCOPED_TRACE(obstacle);
        messages.clear();
        addPerson("AR01", "Anna Roth");
        for (const std::string& file : {std::string("series/PS/AR01"), std::string("results/R/AR01.REP"), person + "3"})
            installation.writeBytes(file, "of Anna");
        if (inTheWay == person + "3") {
            base::setFileFault([](base::FileChange change, const std::string& path, std::int64_t&) {
                return change == base::FileChange::Remove && base::replace(path, "\\", "/").ends_with("AR01/3") ? EPERM
                                                                                                                : 0;
            });
        } else {
            installation.writeBytes(inTheWay, "of the user");
        }

        user.will({deletes, clicks(german() ? "Ja" : "Yes")});
        runDeletePersonDialog(nullptr, state);
        EXPECT_TRUE(installation.has("codes/AR01")) << "nothing else would lead to what is left";
        EXPECT_TRUE(installation.has(inTheWay));
        // What is left, as the host names it, with one separator throughout.
        EXPECT_THAT(messages, ElementsAre(AllOf(StartsWith(state.texts[LanguageText::notDeleted] + '\n'),
                                                HasSubstr('\n' + installation.path("results/VV/AR01") + '\n'),
                                                Not(HasSubstr("\\")), EndsWith(stays))));
        if (inTheWay == person + "3") {
            EXPECT_THAT(messages, ElementsAre(HasSubstr('\n' + installation.path(inTheWay) + '\n')));
        }
        for (const char* file : {"series/PS/AR01", "results/R/AR01.REP"}) EXPECT_FALSE(installation.has(file)) << file;

        clear();
        messages.clear();
        user.will({deletesAll, clicks(german() ? "Ja" : "Yes")});
        runDeletePersonDialog(nullptr, state);
        EXPECT_THAT(messages, IsEmpty());
        EXPECT_FALSE(installation.has("codes/AR01"));
        EXPECT_FALSE(base::folderExists(installation.path("results/VV/AR01")));
        EXPECT_THAT(formats::personalFilesOf(state.settings, installation.folder(), "AR01"), IsEmpty());
    }
    base::setFileFault({});
}

INSTANTIATE_TEST_SUITE_P(Languages, DataDialogsIn, testing::Values("USA", "D"));

/// What befalls a person's code file.
enum class PersonDamage { CutTo20Bytes, Emptied, Garbled, RandomBytes };

class DamagedPersonFile : public DataDialogs, public testing::WithParamInterface<PersonDamage> {
public:
    using DataDialogs::user;

    DamagedPersonFile() {
        addPerson("CUT", "Carl Cut");
        base::createFolder(stick);
    }

    /// Cut short to 20 bytes, in the middle of the values, as a copy that broke off does; or filled with noise and a
    /// few line breaks, as a disk that failed leaves it.
    void damage(const std::string& name, PersonDamage how) {
        base::Random random(3);
        switch (how) {
            case PersonDamage::CutTo20Bytes:
                return installation.writeBytes(name, installation.readBytes(name).substr(0, 20));
            case PersonDamage::Emptied:
                return installation.writeBytes(name, "");
            case PersonDamage::Garbled:
                return void(test::damageFile(installation, name, test::Damage::Garbled, random));
            case PersonDamage::RandomBytes:
                std::string bytes;
                for (int line = 0; line < 4; ++line) {
                    for (int count = random.between(30, 60); count > 0; --count) {
                        const char byte = static_cast<char>(random.below(256));
                        bytes += byte == '\r' || byte == '\n' ? '.' : byte;
                    }
                    bytes += "\r\n";
                }
                return installation.writeBytes(name, bytes);
        }
    }

    const std::string stick = installation.folder() + "stick/";
    const formats::PersonData earlier = state.person;
};

/// Where the main program meets a person's code file, and what it must not have done when that file is damaged.
struct PersonFilePlace {
    const char* name;
    /// The file that is damaged, in the installation.
    const char* file;
    std::function<void(DamagedPersonFile&)> run;
    /// What the user is told besides that the file is damaged; empty where the file is not read.
    const char* consequence;
    std::function<void(DamagedPersonFile&)> notDone;
};

const std::vector<PersonFilePlace> personFilePlaces{
    {"ChosenByCode", "codes/CUT",
     [](DamagedPersonFile& self) {
         self.user.will({[&self](Ui ui) {
             ui.type("cut");
             ui.press(Qt::Key_Return);
             EXPECT_TRUE(ui.isOpen());
             EXPECT_THAT(ui.text(), Not(HasSubstr("not known"))) << "the code is known; its file is damaged";
             if (self.GetParam() != PersonDamage::Garbled) {
                 EXPECT_THAT(ui.text(), Not(HasSubstr("years"))) << "nobody is shown for a file that holds nobody";
             }
             ui.press(Qt::Key_Escape);
         }});
         EXPECT_FALSE(runPersonCodeDialog(nullptr, self.state));
     },
     "The person chosen before stays chosen.", [](DamagedPersonFile&) {}},
    {"OnTheCommandLineWithAnExercise", "codes/CUT",
     [](DamagedPersonFile& self) {
         beginSession(self.session, "CUT A0101");
         self.settle();
     },
     "The person chosen before stays chosen.", [](DamagedPersonFile&) {}},
    {"OnTheCommandLineWithTheirSeries", "codes/CUT",
     [](DamagedPersonFile& self) {
         self.writeSeries("series/PS/CUT", {"1,1", "95"});
         beginSession(self.session, "CUT PS");
         self.settle();
     },
     "The person chosen before stays chosen.", [](DamagedPersonFile&) {}},
    {"HandedToTheIntakeForTheMedication", "codes/CUT",
     [](DamagedPersonFile& self) {
         self.state.person = {.name = "Carl Cut", .values = {34, 2}, .code = "CUT"};
         enterMedication(self.state);
         self.state.person = self.earlier;
     },
     "The medication can therefore not be entered.", [](DamagedPersonFile&) {}},
    {"Exported", "codes/CUT",
     [](DamagedPersonFile& self) { exportPerson(self.state, "CUT", self.stick, [](const std::string&) {}); },
     "Nothing has been exported.",
     [](DamagedPersonFile& self) {
         EXPECT_FALSE(self.installation.has("stick/CUT.EXP"));
         EXPECT_THAT(base::listFolders(self.stick + "CUT"), ElementsAre("code")) << "as the import's case left it";
     }},
    {"Imported", "stick/CUT/code/CUT",
     [](DamagedPersonFile& self) { importPerson(self.state, "CUT", "NEW", self.stick, [](const std::string&) {}); },
     "This person has not been imported; nothing has been copied.",
     [](DamagedPersonFile& self) {
         EXPECT_FALSE(self.installation.has("codes/NEW"));
         EXPECT_FALSE(self.installation.has("series/PS/NEW"));
         EXPECT_FALSE(self.installation.has("stick/CUT.IMP"));
     }},
    {"Deleted", "codes/CUT",
     [](DamagedPersonFile& self) {
         self.user.will({[](Ui ui) {
                             ui.select({0});
                             ui.press(Qt::Key_Delete);
                             ui.click("Cancel");
                         },
                         clicks("Yes")});
         runDeletePersonDialog(nullptr, self.state);
         EXPECT_FALSE(self.installation.has("codes/CUT")) << "a damaged file can still be deleted";
     },
     "", [](DamagedPersonFile&) {}},
};

TEST_P(DamagedPersonFile, IsRefusedByNameAndTheProgramGoesOnWithThePersonChosenBefore) {
    installation.writeBytes("stick/CUT/code/CUT", installation.readBytes("codes/CUT"));
    for (const PersonFilePlace& place : personFilePlaces) {
        SCOPED_TRACE(place.name);
        const std::string before = installation.readBytes(place.file);
        damage(place.file, GetParam());
        messages.clear();
        shown.clear();
        commands.clear();
        installation.remove("ii/errwin.dat");

        place.run(*this);

        // A file that ends too early is told from one whose lines are no person's; garbled bytes may still read as a
        // person.
        const auto reportedAs = [&](const std::string& start) {
            return !messages.empty() && messages.front().starts_with(start);
        };
        const std::string cut = "MAIN:input past end\n";
        const std::string foreign = "MAIN:invalid person file\n";
        if (GetParam() != PersonDamage::Garbled && *place.consequence) {
            EXPECT_TRUE(reportedAs(GetParam() == PersonDamage::RandomBytes ? foreign : cut))
                << "an emptied file, one cut to 20 bytes and one of noise cannot be read";
        }
        if (reportedAs(cut) || reportedAs(foreign)) {
            const std::string errorLine = reportedAs(cut) ? cut : foreign;
            const std::string path = place.file == std::string("codes/CUT")
                                         ? settings.path(formats::Path::PersonCodes) + "CUT"
                                         : stick + "CUT\\code\\CUT";
            EXPECT_THAT(messages, ElementsAre(errorLine + path, "This person's file is damaged and cannot be read:\n" +
                                                                    path + "\n\n" + place.consequence));
            EXPECT_EQ(installation.readBytes("ii/errwin.dat"),
                      base::encode("03-02-2025,14:05:09," + errorLine + path + " ENO0104\r\n",
                                   base::ansiPage(state.codePage())));
            EXPECT_EQ(state.person, earlier);
            EXPECT_THAT(shown, Not(Contains("closed")));
            EXPECT_THAT(commands, IsEmpty()) << "no program is started for a person who cannot be read";
            place.notDone(*this);
        } else if (!*place.consequence) {
            EXPECT_THAT(messages, IsEmpty());
        }
        installation.writeBytes(place.file, before);
        state.person = earlier;
        session.autoStartMode = false;
    }
}

std::string damageName(const testing::TestParamInfo<PersonDamage>& info) {
    const std::array<const char*, 4> names{"CutTo20Bytes", "Emptied", "Garbled", "RandomBytes"};
    return names.at(static_cast<size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedPersonFile,
                         testing::Values(PersonDamage::CutTo20Bytes, PersonDamage::Emptied, PersonDamage::Garbled,
                                         PersonDamage::RandomBytes),
                         damageName);

TEST_F(DamagedPersonFile, IsNamedInGerman) {
    settings.languageCode = "D";
    installation.writeBytes("codes/CUT", "");
    EXPECT_FALSE(ReadPersonCodeFile(state, "CUT"));
    EXPECT_THAT(messages.at(1), StartsWith("Die Datei dieser Person ist beschädigt und kann nicht gelesen werden:\n"));
    EXPECT_THAT(messages.at(1), HasSubstr("\n\nDie zuvor gewählte Person bleibt gewählt."));
    EXPECT_EQ(state.person, earlier);
}

TEST_F(DataDialogs, ANewSeriesWithEveryKindOfEntry) {
    const auto repeatBlock = [](Ui ui) {
        ui.select({1});
        ui.select({0});
        ui.select({3}, 1);
        EXPECT_EQ(ui.value("Number of tasks"), "14");  // the fourth row is alternative 5
        ui.click("More");
        ui.fill("Main value", "1,5.x");
        ui.click("OK");
        ui.fill("Repetitions", "2");
        ui.fill("Number of tasks", "-5");
        ui.click("OK");
        ui.fill("Number of tasks", "6-");
        ui.click("OK");
    };
    const auto addOn = [](Ui ui) {
        ui.click("More");
        ui.select({0}, 2);
        ui.click("OK");
    };
    const auto editor = [](Ui ui) {
        ui.fill("Title", "Für Jörg");
        clicks("Fixed", "Append", "Append", "Append", "Insert", "Random", "Quit")(ui);
        EXPECT_FALSE(ui.button("Fixed").isEnabled());
        EXPECT_THAT(ui.rows(), ElementsAre("Break", "K=1.5 Nrep=2 Apples|Extra|N=6", "Apples|Extra|N=14", "Puzzle"));
        ui.click("OK");
    };
    user.will({[](Ui ui) {
                   ui.select({39});
                   ui.press(Qt::Key_Return);
                   EXPECT_EQ(ui.rows().back(), "&|Für Jörg");
                   ui.click("Close");
               },
               editor, clicks("Yes"), repeatBlock, clicks("OK"), addOn, clicks("Break")});
    runSeriesListDialog(nullptr, state);

    Lines expected(10, "Für Jörg");
    expected.insert(expected.end(), {"96,9203,6911,1,2045", "91", "97,Break", "93,1.5,2,1,5,6", "1,5,14", "65", "98"});
    EXPECT_EQ(installation.readLines("series/S&"), expected);
    EXPECT_THAT(messages, ElementsAre(state.texts[LanguageText::repeatBlockInvalid], "Number of tasks\ninvalid"));
}

TEST_F(DataDialogs, EditingKeepsOtherLanguagesAndControlLinesAndAnEmptySeriesIsDeleted) {
    installation.writeLines("series/S0", seriesFile({"91", "96,b1,2,3,4", "1,1,5", "2,2,5", "97,Rest now", "94"}));
    const auto removes = [](std::vector<int> rows) {
        return [=](Ui ui) {
            ui.fill("Title", "New");
            ui.select(rows);
            ui.press(Qt::Key_Delete);
            ui.click("OK");
        };
    };
    user.will({clicks("Change", "Close"), removes({0})});
    runSeriesListDialog(nullptr, state);
    Lines expected = seriesFile({"96,b1,2,3,4", "91", "2,2,5", "97,Rest now", "94"});
    expected[1] = "New";
    EXPECT_EQ(installation.readLines("series/S0"), expected);

    user.will({clicks("Change", "Close"), removes({0, 1})});
    runSeriesListDialog(nullptr, state);
    EXPECT_FALSE(installation.has("series/S0"));
}

TEST_F(DataDialogs, ASeriesTitleShowsTheLettersAsTheCodePageStoresThem) {
    installation.writeLines("series/S0", seriesFile({"1,1,5", "94"}));
    user.will({clicks("Change", "Close"), [](Ui ui) {
                   ui.fill("Title", "Übungen für Şule – Ж €");
                   EXPECT_EQ(ui.value("Title"), "Übungen für Sule -  EUR") << "shown as stored before it is saved";
                   ui.click("OK");
               }});
    runSeriesListDialog(nullptr, state);
    Lines expected = seriesFile({"1,1,5", "94"});
    expected[1] = "Übungen für Sule -  EUR";
    EXPECT_EQ(installation.readLines("series/S0"), expected);
}

// Another program that gives the person a series after the look and before this one is written: it is replaced only
// after the question, as one that was there before.
TEST_F(DataDialogs, AGivenSeriesReplacesOneThatCameInTheMeantimeOnlyAfterTheQuestion) {
    installation.writeLines("series/S0", seriesFile({"1,1", "95"}));
    base::createFolder(installation.path("series/PS"));
    std::string theirs;
    base::setFileFault([&](base::FileChange change, const std::string& path, std::int64_t&) {
        if (change == base::FileChange::Rename && path.ends_with("JM1") && theirs.empty()) {
            theirs = path;
            base::File(path, base::File::Mode::Create).write(0, "theirs");
        }
        return 0;
    });
    user.will({clicks("Give", "Close"), clicks("Yes"), clicks("No")});
    runSeriesListDialog(nullptr, state);
    base::setFileFault({});
    EXPECT_FALSE(theirs.empty());
    EXPECT_EQ(installation.readBytes("series/PS/JM1"), "theirs");
    EXPECT_THAT(base::listFiles(installation.path("series/PS"), "*", base::HiddenNames::Listed), ElementsAre("JM1"));
}

TEST_F(DataDialogs, TheListPrintsCopiesAndDeletes) {
    installation.writeLines("series/S0", seriesFile({"1,1", "93,2,3,2,3", "95"}));
    installation.writeBytes("series/PS/JM1", "own");
    platform::usePdfPrinter(installation.path("series.pdf"));
    user.will({[&](Ui ui) {
                   clicks("Print", "Edit as", "Give")(ui);
                   EXPECT_EQ(installation.readBytes("series/PS/JM1"), "own");
                   ui.click("Give");
                   state.person.code = "FOLDER";
                   installation.writeBytes("series/PS/FOLDER/in the way", "");
                   clicks("Give", "Delete", "Give")(ui);
                   EXPECT_EQ(ui.rows().front(), "0|---");
                   ui.click("Close");
               },
               clicks("Yes"), clicks("No"), clicks("Yes"), clicks("Yes"), clicks("Yes")});
    runSeriesListDialog(nullptr, state);
    platform::usePdfPrinter("");
    EXPECT_TRUE(installation.has("series.pdf"));
    // The suite's own editor, also told the folder of the settings that this program works with.
    EXPECT_THAT(commands.at(0).arguments,
                ElementsAre(installation.path("series/S0"), base::resolvePath(state.vvorDirectory)));
    EXPECT_EQ(installation.readLines("series/PS/JM1"), seriesFile({"1,1", "93,2,3,2,3", "95"}));
    EXPECT_THAT(messages, ElementsAre(HasSubstr("could not be copied")));
}

TEST_F(DataDialogs, ASeriesThatCannotBePrintedSaysWhyInTheLanguageOfTheScreenAndIsLogged) {
    installation.writeLines("series/S0", seriesFile({"1,1", "95"}));
    settings.languageCode = "D";
    loadLanguage(state);
    // No printer, and a file where the folder of printouts belongs.
    platform::useNoPrinter();
    installation.writeBytes("results/printouts", "in the way");
    user.will({clicks("Drucken", "Schließen")});
    runSeriesListDialog(nullptr, state);
    platform::usePdfPrinter("");
    EXPECT_THAT(messages, ElementsAre("Es ist kein Drucker eingerichtet, und der Ausdruck ließ sich auch nicht als "
                                      "PDF-Datei im Ordner\n" +
                                      installation.path("results/printouts") +
                                      "\nablegen.\nEin Teil des Pfads ist kein Ordner.\n\nMAIN:error printing "
                                      "VELMORA Serie"));
    EXPECT_THAT(installation.errorLog(), ElementsAre(testing::EndsWith(",MAIN:error printing VELMORA Serie ENO0104")));
}

TEST_F(DataDialogs, ASeriesPrintoutThatTheDriveCannotHoldWholeSaysWhyAndLeavesNoFile) {
    installation.writeLines("series/S0", seriesFile({"1,1", "95"}));
    platform::useNoPrinter();
    const std::string folder = installation.path("results/printouts");
    test::SmallDrive drive(folder, 64 * 1024);
    if (!drive.mounted()) GTEST_SKIP() << "no drive of its own: " << drive.failure();
    for (const char* language : {"USA", "D"}) {
        SCOPED_TRACE(language);
        settings.languageCode = language;
        loadLanguage(state);
        drive.fill();
        messages.clear();
        const bool german = settings.languageCode == "D";
        user.will({german ? clicks("Drucken", "Schließen") : clicks("Print", "Close")});
        runSeriesListDialog(nullptr, state);
        EXPECT_THAT(messages,
                    ElementsAre(german ? "Es ist kein Drucker eingerichtet, und der Ausdruck ließ sich auch nicht als "
                                         "PDF-Datei im Ordner\n" +
                                             folder +
                                             "\nablegen.\nDer Datenträger ist voll.\n\nMAIN:error printing "
                                             "VELMORA Serie"
                                       : "No printer is set up, and the printout could not be saved as a PDF file in "
                                         "the folder\n" +
                                             folder +
                                             "\neither.\nThe drive is full.\n\nMAIN:error printing VELMORA "
                                             "Serie"));
        EXPECT_THAT(base::listFiles(folder + "/", "*.pdf*"), IsEmpty());
        drive.empty();
    }
    platform::usePdfPrinter("");
}

TEST_F(DataDialogs, OnlyASeriesWithSomethingToRunCanBeStarted) {
    installation.writeLines("series/S1", seriesFile({"1,1", "95"}));
    user.will({[](Ui ui) {
                   clicks("Show", "Start")(ui);
                   ui.press(Qt::Key_Down);
                   ui.click("Show");
                   ui.press(Qt::Key_Return);
               },
               [](Ui ui) {
                   EXPECT_THAT(ui.rows(), ElementsAre("Apples|Easy"));
                   ui.click("Back");
               }});
    EXPECT_THAT(chooseStandardSeries(nullptr, state).value(), testing::EndsWith("S1"));

    installation.writeLines("waiting", seriesFile({"91", "97,Pause", "95"}));
    user.will({clicks("Start"), [](Ui ui) {
                   EXPECT_THAT(ui.text(), HasSubstr("Pause"));
                   clicks("Start", "Cancel")(ui);
               }});
    EXPECT_TRUE(confirmPersonalSeries(nullptr, state, installation.path("series/S1")));
    EXPECT_FALSE(confirmPersonalSeries(nullptr, state, installation.path("waiting")));
}

/// The lists of the dialogs with the shipped exercises, in each language, on the largest and the smallest screen.
class ListDialogs : public testing::TestWithParam<const char*>, public ShippedState {
protected:
    ListDialogs() : ShippedState(GetParam()) {}

    DialogUser user;
};

TEST_P(ListDialogs, ShowEveryExerciseNameWholeOnEveryScreen) {
    ASSERT_GT(state.menu.exerciseCount, 48) << "the names fill four columns";
    int screens = 0;
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768)}) {
        SCOPED_TRACE(size.width());
        // A real display has a screen of one size only.
        if (!useHomeScreenOfSize(size)) continue;
        ++screens;
        std::vector<std::string> names;
        user.will({[&](Ui ui) {
            names = ui.rows(0);
            // The alternatives of each exercise in turn.
            test::WidgetChecks checks("trainhub", size);
            for (int exercise = 0; exercise < std::ssize(names); ++exercise) {
                ui.select({exercise});
                checks.look(ui.widget());
            }
            EXPECT_THAT(checks.faults(), IsEmpty());
            ui.click(state.texts[LanguageText::cancel]);
        }});
        buildSeriesEntry(nullptr, state, "Append", false);
        EXPECT_THAT(names, Contains(state.exerciseName(state.menu.exerciseCount)));
    }
    EXPECT_GT(screens, 0);
}

TEST_P(ListDialogs, ShowEverySeriesEveryEntryOfOneAndEveryPictureWholeOnEveryScreen) {
    const Texts& texts = state.texts;
    int screens = 0;
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768)}) {
        SCOPED_TRACE(size.width());
        // A real display has a screen of one size only.
        if (!useHomeScreenOfSize(size)) continue;
        ++screens;
        int changed = 0;
        // Each shipped series in its editor, and the dialog of a new entry from there: the dialogs are looked at as
        // they open.
        user.will({[&](Ui ui) {
            const std::vector<std::string> rows = ui.rows();
            for (int row = 0; row < std::ssize(rows); ++row) {
                if (rows[row].ends_with("---")) continue;
                ui.select({row});
                user.will({clicks(texts[LanguageText::append], texts[LanguageText::cancel]),
                           clicks(texts[LanguageText::cancel])});
                ui.click(texts[ButtonText::change]);
                ++changed;
            }
            ui.click(texts[ButtonText::close]);
        }});
        runSeriesListDialog(nullptr, state);
        EXPECT_GT(changed, 2);

        const std::string pictures = installation.path("bmp/keypad");
        std::vector<std::string> listed;
        user.will({[&](Ui ui) { ui.choosePath(pictures); },
                   [&](Ui ui) {
                       listed = ui.rows();
                       ui.click(texts[LanguageText::cancel]);
                   }});
        runPictureListDialog(nullptr, state);
        EXPECT_EQ(std::ssize(listed), std::ssize(base::listFiles(pictures, "*.BMP")));
    }
    EXPECT_GT(screens, 0);
}

INSTANTIATE_TEST_SUITE_P(, ListDialogs, testing::Values("USA", "D"), [](const auto& info) { return info.param; });

/// The backup dialog in each language: what a restore is about to do, and what it did.
class BackupDialog : public Training, public testing::WithParamInterface<const char*> {
protected:
    BackupDialog() : Training(GetParam()) {
        assumeFinishedRun();
        translateStandardDialogs(state);
    }
    ~BackupDialog() override {
        state.settings = own;
        state.vvorDirectory = ownVvor;
        installation.writeBytes("VBACK", shipped);
        settings.languageCode = "USA";
        translateStandardDialogs(state);
    }

    bool german() const { return std::string(GetParam()) == "D"; }
    /// The answers to its questions, and the last line of a run that held every folder.
    const std::string yes = german() ? "Ja" : "Yes";
    const std::string no = german() ? "Nein" : "No";
    const std::string finished = german() ? "Fertig." : "Finished.";
    /// The settings, the folder of VVOR and the script as the test began, which the tests of other folders and other
    /// scripts change; they are given back at its end.
    const formats::VvorSettings own = settings;
    const std::string ownVvor = state.vvorDirectory;
    const std::string shipped = installation.readBytes("VBACK");

    std::string t(const std::string& de, const std::string& en) const { return german() ? de : en; }

    std::vector<std::string> everyFile() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(installation.folder()))
            files.push_back(entry.path().string() + ' ' +
                            (entry.is_regular_file() ? std::to_string(entry.file_size()) : std::string("folder")));
        std::ranges::sort(files);
        return files;
    }
    static DialogUser::Step choosesPath(const std::string& path) {
        return [=](Ui ui) { ui.choosePath(path); };
    }
    static DialogUser::Step says(const std::vector<std::string>& texts, const std::string& button) {
        return [=](Ui ui) {
            for (const std::string& text : texts) EXPECT_THAT(ui.text(), HasSubstr(text));
            ui.click(button);
        };
    }

    DialogUser user;
};

TEST_P(BackupDialog, ARestoreSaysWhatItWillReplaceAndWhatItDid) {
    reallyRunsPrograms = true;
    const std::string folder = installation.path("ii");
    const std::string keptIn = installation.folder() + "before-restore-results.tar\n" + installation.folder() +
                               "before-restore-codes.tar\n" + installation.folder() + "before-restore-series.tar";
    const std::string replaced = german() ? "Die Ergebnisse, Personencodes und Serien werden mit ihrem jetzigen Stand"
                                          : "The results, person codes and series as they are now will be replaced";
    const std::string unchecked = german() ? "nur zum Teil prüfen" : "checked only in part";
    const std::string finishedKept = german()
                                         ? "Fertig. Der Stand vor der Wiederherstellung ist aufbewahrt in:\n" + keptIn
                                         : "Finished. The state before the restore is kept in:\n" + keptIn;

    // A folder without a backup is named as one, and nothing is asked or run.
    messages.clear();
    user.will({clicks(yes), choosesPath(folder)});
    runBackupDialog(nullptr, state);
    EXPECT_THAT(messages, ElementsAre((german() ? "In diesem Ordner wurde keine Sicherung gefunden:\n"
                                                : "No backup was found in this folder:\n") +
                                      folder));
    EXPECT_THAT(commands, IsEmpty());
    EXPECT_FALSE(installation.has("before-restore-results.tar"));

    // A folder that the settings could not keep as it is named is refused before anything runs.
    const std::string polish = installation.folder() + "Łódź/";
    base::createFolder(polish);
    user.will({clicks(yes), choosesPath(polish)});
    messages.clear();
    runBackupDialog(nullptr, state);
    EXPECT_THAT(messages, ElementsAre(HasSubstr(german() ? "nicht aufnehmen: Ł ź\n"
                                                         : "cannot hold these characters of the path: Ł ź\n")));
    EXPECT_EQ(settings.backupTarget.find("Łódź"), std::string::npos) << "not kept in the settings";
    EXPECT_TRUE(base::listFiles(polish).empty());

    // A backup is the default answer.
    const auto enter = [](Ui ui) { ui.press(Qt::Key_Return); };
    user.will({enter, choosesPath(folder), enter, says({german() ? "Fertig." : "Finished."}, "OK")});
    runBackupDialog(nullptr, state);
    EXPECT_EQ(settings.backupTarget, folder);

    // The date of the backup is the one in its record.
    const std::string record = installation.readBytes("ii/velmora-backup.txt");
    installation.writeBytes("ii/velmora-backup.txt", "Velmora backup 20250304 091500" + record.substr(30));
    const auto before = installation.readBytes("results/GW.DBF");
    WriteGwRecord(state);
    user.will({clicks(yes), choosesPath(folder),
               says({replaced,
                     german() ? "der Sicherung vom 04.03.2025, 09:15 Uhr im Ordner\n" + folder + "\nersetzt."
                              : "of 03/04/2025, 09:15 in the folder\n" + folder + "\n",
                     keptIn},
                    german() ? "Nein" : "No")});
    runBackupDialog(nullptr, state);
    EXPECT_NE(installation.readBytes("results/GW.DBF"), before) << "refused";

    user.will({clicks(yes), choosesPath(folder), clicks(yes), says({finishedKept}, "OK")});
    runBackupDialog(nullptr, state);
    EXPECT_EQ(installation.readBytes("results/GW.DBF"), before);
    EXPECT_TRUE(installation.has("before-restore-results.tar"));

    // An older backup, without a record, is dated by its results archive and named as checked only in part.
    installation.remove("ii/velmora-backup.txt");
    std::tm made{.tm_sec = 0, .tm_min = 5, .tm_hour = 17, .tm_mday = 21, .tm_mon = 10, .tm_year = 124, .tm_isdst = -1};
    const utimbuf times{.actime = std::mktime(&made), .modtime = std::mktime(&made)};
    ASSERT_EQ(utime(installation.path("ii/velmora-results.tar").c_str(), &times), 0);
    WriteGwRecord(state);
    user.will(
        {clicks(yes), choosesPath(folder),
         says({german() ? "der Sicherung vom 21.11.2024, 17:05 Uhr im Ordner" : "of 11/21/2024, 17:05 in the folder",
               unchecked},
              yes),
         says({finishedKept, unchecked}, "OK")});
    runBackupDialog(nullptr, state);
    EXPECT_EQ(installation.readBytes("results/GW.DBF"), before);
}

TEST_P(BackupDialog, AFolderInsideTheDataThatABackupTakesIsRefusedBeforeAnythingIsWritten) {
    reallyRunsPrograms = true;
    // The settings may spell the folders in any letter case, with either separator, relative or in full.
    const std::string relativeHome = std::filesystem::relative(installation.folder()).string() + "/";
    const struct {
        formats::Path path;
        std::string spelt;
        std::string chosen;
        const char* folder;
        std::string kind;
    } cases[] = {
        {formats::Path::Results, installation.folder() + "RESULTS\\", installation.path("results/bk"), "results",
         german() ? "Ergebnisse" : "results"},
        {formats::Path::Results, installation.folder() + "Results", installation.path("results"), "results",
         german() ? "Ergebnisse" : "results"},
        {formats::Path::PersonCodes, relativeHome + "Codes\\", installation.path("codes/inner/deeper"), "codes",
         german() ? "Personencodes" : "person codes"},
        {formats::Path::Series, installation.folder() + "codes\\..\\SERIES\\", installation.path("series/PS"), "series",
         german() ? "Serien" : "series"},
    };
    for (const auto& [path, spelt, chosen, folder, kind] : cases) {
        const std::string usual = std::exchange(settings.path(path), spelt);
        base::createFolder(chosen);
        for (const bool restore : {false, true}) {
            settings.backupTarget = "kept";
            messages.clear();
            const auto before = everyFile();
            user.will({clicks(restore ? yes : (german() ? "Nein" : "No")), choosesPath(chosen)});
            runBackupDialog(nullptr, state);
            ASSERT_THAT(messages, testing::SizeIs(1)) << spelt;
            EXPECT_THAT(messages[0], HasSubstr(chosen + "\n")) << spelt;
            EXPECT_THAT(messages[0], HasSubstr(kind)) << spelt;
            EXPECT_THAT(messages[0], HasSubstr("\n" + installation.path(folder) + "\n")) << spelt;
            EXPECT_THAT(commands, IsEmpty()) << spelt;
            EXPECT_EQ(everyFile(), before) << spelt;
            EXPECT_NE(settings.backupTarget, chosen) << "not proposed again";
        }
        settings.path(path) = usual;
    }
    // Beside the data, and above them, a backup is made.
    user.will({clicks(german() ? "Nein" : "No"), choosesPath(installation.folder()), clicks(yes),
               says({german() ? "Fertig." : "Finished."}, "OK")});
    runBackupDialog(nullptr, state);
    EXPECT_TRUE(installation.has("velmora-backup.txt"));
}

TEST_P(BackupDialog, AFailedStepIsShownWithItsCauseAndWhatTheFolderStillHolds) {
    reallyRunsPrograms = true;
    const std::string failed = german() ? "Nicht alle Schritte sind gelungen" : "Not every step succeeded";
    const std::string folder = installation.path("ii");
    // A folder in the way stands for a drive that refuses the archive.
    base::createFolder(folder + "/velmora-codes.tar.new/x");
    const std::string cause = std::strerror(EISDIR);
    user.will({clicks(no), choosesPath(folder), clicks(yes), [&](Ui ui) {
                   EXPECT_THAT(ui.text(), HasSubstr(failed));
                   EXPECT_THAT(ui.text(), HasSubstr(folder + "/velmora-codes.tar.new"));
                   EXPECT_THAT(ui.text(), HasSubstr(cause));
                   EXPECT_THAT(ui.text(),
                               HasSubstr(german() ? "Dieser Ordner enthält keine Sicherung, die sich wiederherstellen "
                                                    "lässt."
                                                  : "This folder holds no backup that can be restored."));
                   const auto* log = ui.widget().findChild<QPlainTextEdit*>();
                   ASSERT_TRUE(log);
                   EXPECT_THAT(log->toPlainText().toStdString(), HasSubstr(cause));
                   ui.click("OK");
               }});
    runBackupDialog(nullptr, state);
    for (const char* left : {"ii/velmora-results.tar", "ii/velmora-results.tar.new", "ii/velmora-backup.unfinished"})
        EXPECT_FALSE(installation.has(left)) << left;

    // Whole once the drive takes it.
    std::filesystem::remove_all(folder + "/velmora-codes.tar.new");
    user.will({clicks(no), choosesPath(folder), clicks(yes), says({finished}, "OK")});
    runBackupDialog(nullptr, state);
    const std::string record = installation.readBytes("ii/velmora-backup.txt");
    installation.writeBytes("ii/velmora-backup.txt", "Velmora backup 20250304 091500" + record.substr(30));
    const auto saved = installation.readBytes("results/GW.DBF");

    // The drive fills while the next backup is written, in its last archive: the earlier backup stays and says so.
    WriteGwRecord(state);
    const size_t room = std::max(std::filesystem::file_size(folder + "/velmora-results.tar"),
                                 std::filesystem::file_size(folder + "/velmora-codes.tar")) +
                        20480;
    installation.writeBytes("series/PS/LARGE", std::string(room, 's'));
    driveRoom = room;
    user.will({clicks(no), choosesPath(folder), clicks(yes),
               says({failed, folder + "/velmora-series.tar", std::strerror(EFBIG),
                     german() ? "Die frühere Sicherung vom 04.03.2025, 09:15 Uhr in diesem Ordner ist unverändert "
                                "erhalten und lässt sich weiter wiederherstellen."
                              : "The earlier backup of 03/04/2025, 09:15 in this folder is kept as it was and can "
                                "still be restored."},
                    "OK")});
    runBackupDialog(nullptr, state);
    driveRoom.reset();
    user.will({clicks(yes), choosesPath(folder),
               says({german() ? "der Sicherung vom 04.03.2025, 09:15 Uhr" : "of the backup of 03/04/2025, 09:15"}, yes),
               says({finished}, "OK")});
    runBackupDialog(nullptr, state);
    EXPECT_EQ(installation.readBytes("results/GW.DBF"), saved);

    // A backup cut short while its archives took their places keeps its mark: it is named so, and nothing is asked
    // or run.
    installation.writeBytes("ii/velmora-backup.unfinished", "");
    messages.clear();
    commands.clear();
    user.will({clicks(yes), choosesPath(folder)});
    runBackupDialog(nullptr, state);
    ASSERT_THAT(messages, testing::SizeIs(1));
    EXPECT_THAT(messages[0], HasSubstr(german() ? "unvollständig" : "incomplete"));
    EXPECT_THAT(messages[0], HasSubstr(folder));
    EXPECT_THAT(messages[0], Not(HasSubstr(german() ? "älteren Version" : "older version")));
    EXPECT_THAT(commands, IsEmpty());

    // Whole again; an archive changed since then is named by the restore that refuses it.
    user.will({clicks(no), choosesPath(folder), clicks(yes), says({finished}, "OK")});
    runBackupDialog(nullptr, state);
    installation.writeBytes("ii/velmora-series.tar", "changed");
    const auto present = installation.readBytes("results/GW.DBF");
    std::filesystem::remove(installation.path("before-restore-results.tar"));
    user.will({clicks(yes), choosesPath(folder), clicks(yes),
               says({german() ? "Es wurde nichts ersetzt." : "Nothing was replaced.", folder + "/velmora-series.tar"},
                    "OK")});
    runBackupDialog(nullptr, state);
    EXPECT_EQ(installation.readBytes("results/GW.DBF"), present);
    EXPECT_FALSE(installation.has("before-restore-results.tar"));
}

// A restore that takes away the chosen person's code file leaves nobody chosen whom no dialog knows; one that keeps it
// keeps the person, as the restored file has them.
TEST_P(BackupDialog, ARestoreThatTakesAwayTheChosenPersonChoosesTheGuestAndSaysSo) {
    reallyRunsPrograms = true;
    const std::string folder = installation.path("ii");
    const std::string codes = installation.path("codes");
    const std::string handedOn = installation.path("ii/P.DAT");
    const auto guestNamed = german() ? "jetzt ist der Gast gewählt" : "the guest is chosen now";
    const auto choose = [&](const std::string& code) {
        ASSERT_TRUE(ReadPersonCodeFile(state, code));
        WritePDat(state);
    };
    choose("K12");
    const formats::PersonData k12 = state.person;
    user.will({clicks(german() ? "Nein" : "No"), choosesPath(folder), clicks(yes), says({finished}, "OK")});
    runBackupDialog(nullptr, state);

    // Made after the backup, and chosen: Neu Zwei, who has run once.
    formats::writePersonCodeFile(codes, {.name = "Neu Zwei", .values = {33, 1}, .text = "none", .code = "NEU2"},
                                 state.codePage());
    choose("NEU2");
    reallyRunsPrograms = false;
    runExercise(1, 1, scores(6));
    ASSERT_TRUE(installation.has("results/VV/NEU2"));
    reallyRunsPrograms = true;
    user.will({clicks(yes), choosesPath(folder), clicks(yes),
               says({finished, german() ? "Die zuvor gewählte Person NEU2 ist nicht unter den wiederhergestellten "
                                          "Personen; jetzt ist der Gast gewählt."
                                        : "The person NEU2 chosen before is not among the restored persons; the guest "
                                          "is chosen now."},
                    "OK")});
    runBackupDialog(nullptr, state);
    ASSERT_FALSE(installation.has("codes/NEU2"));
    EXPECT_EQ(state.person, state.menu.guest);
    EXPECT_EQ(formats::ReadPDat(handedOn, state.codePage()), state.menu.guest);
    EXPECT_EQ(FormatPersonTitle(state), FormatPersonTitle(state.texts, state.menu.guest)) << "Show current person";

    // The next run is the guest's, and nothing of it goes under the code that is gone.
    const int stored = recordCount("GW");
    reallyRunsPrograms = false;
    runExercise(1, 1, scores(7));
    EXPECT_EQ(recordCount("GW"), stored + 1);
    EXPECT_TRUE(installation.has("results/VV/xy"));
    for (const std::string& file : everyFile()) EXPECT_THAT(file, Not(HasSubstr("NEU2")));
    EXPECT_THAT(installation.readBytes("ii/P.DAT"), Not(HasSubstr("NEU2")));

    // A person whom the backup holds stays chosen, as the backup holds them: so the other programs are told.
    formats::storeMedication(codes, "K12", {.value = 4, .text = "Aspirin"}, state.codePage());
    choose("K12");
    ASSERT_NE(state.person, k12);
    reallyRunsPrograms = true;
    user.will({clicks(yes), choosesPath(folder), clicks(yes), [&](Ui ui) {
                   EXPECT_THAT(ui.text(), HasSubstr(finished));
                   EXPECT_THAT(ui.text(), Not(HasSubstr(guestNamed)));
                   ui.click("OK");
               }});
    runBackupDialog(nullptr, state);
    EXPECT_EQ(state.person, k12);
    EXPECT_EQ(formats::ReadPDat(handedOn, state.codePage()), k12);

    // The guest chosen, a restore has nobody to change.
    state.person = state.menu.guest;
    WritePDat(state);
    user.will({clicks(yes), choosesPath(folder), clicks(yes), [&](Ui ui) {
                   EXPECT_THAT(ui.text(), Not(HasSubstr(guestNamed)));
                   ui.click("OK");
               }});
    runBackupDialog(nullptr, state);
    EXPECT_EQ(state.person, state.menu.guest);
}

/// A data folder as the set-up makes it, with its own results and exchange files, and with the person codes or the
/// series in a folder of its own, as Settings > Paths sets them; ANNA11 is its person.
struct DataFolderApart {
    DataFolderApart(const formats::VvorSettings& own, const std::string& folder, formats::Path apart,
                    base::CodePage page)
        : folder(folder), apart(apart), settings(own) {
        using formats::Path;
        settings.path(Path::Results) = folder + "results/";
        settings.path(Path::Exchange) = folder + "ii/";
        settings.path(Path::ReportTarget) = folder + "results/R/*";
        settings.path(apart) = folder + (apart == Path::PersonCodes ? "codes/" : "series/");
        base::createFolder(folder + "ii");
        base::createFolder(settings.path(apart));
        formats::WriteVvor(folder, settings);
        if (apart == Path::Series)
            base::copyFile(own.file(Path::Series, "SERIE"), settings.file(Path::Series, "SERIE"));
        formats::writePersonCodeFile(settings.path(Path::PersonCodes),
                                     {.name = "Anna Elf", .values = {40, 2}, .text = "none", .code = "ANNA11"}, page);
        for (const std::string& file :
             {settings.file(Path::Results, "VV/ANNA11/2"), settings.file(Path::Results, "R/ANNA11.REP"),
              settings.file(Path::Series, "PS/ANNA11")}) {
            base::createFolder(base::folderOf(file));
            base::writeFile(file, "Anna: " + file);
        }
    }

    /// Every file of the results, person codes and series that the data folder works with, by its full name.
    std::map<std::string, std::string> data() const {
        std::map<std::string, std::string> files;
        for (const formats::Path path : {formats::Path::Results, formats::Path::PersonCodes, formats::Path::Series}) {
            const std::string top = base::resolvePath(settings.path(path));
            for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
                if (entry.is_regular_file()) files[entry.path().string()] = base::readFile(entry.path().string());
        }
        return files;
    }
    std::string shown() const { return folder + (apart == formats::Path::PersonCodes ? "codes" : "series"); }
    /// What the data folder's ANNA11 has lost since the backup.
    void changeSince() const {
        base::removeFile(settings.file(apart, apart == formats::Path::PersonCodes ? "ANNA11" : "PS/ANNA11"));
        base::writeFile(settings.file(apart, "NEW"), "made since");
        base::writeFile(settings.file(formats::Path::Results, "R/ANNA11.REP"), "changed");
    }

    std::string folder;
    formats::Path apart;
    formats::VvorSettings settings;
};

/// The files in `folder` and below it, by their names there.
std::map<std::string, std::string> filesBelow(const std::string& folder) {
    const std::string top = base::resolvePath(folder);
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(top).string()] = base::readFile(entry.path().string());
    return files;
}

TEST_P(BackupDialog, ADataFolderWithCodesOrSeriesOfItsOwnIsSavedAndRestoredWithThem) {
    reallyRunsPrograms = true;
    using formats::Path;
    const std::string leftOut = german() ? "lassen die" : "leave out";
    const test::ScratchFolder elsewhere;
    for (const Path apart : {Path::PersonCodes, Path::Series}) {
        const bool codes = apart == Path::PersonCodes;
        SCOPED_TRACE(codes ? "codes" : "series");
        const DataFolderApart group(own, elsewhere / (codes ? "dfA/" : "dfB/"), apart, state.codePage());
        state.settings = group.settings;
        state.vvorDirectory = group.folder;
        const std::string stick = elsewhere / (codes ? "stickA" : "stickB");
        base::createFolder(stick);
        const std::string named =
            (codes ? (german() ? "Personencodes: " : "Person codes: ") : (german() ? "Serien: " : "Series: ")) +
            group.shown();
        const auto installationsOwn = filesBelow(own.path(apart));

        user.will({clicks(no), choosesPath(stick),
                   [&](Ui ui) {
                       EXPECT_THAT(ui.text(), HasSubstr(stick + (german() ? "\nnimmt auf:\n" : "\ntakes:\n")));
                       EXPECT_THAT(ui.text(), HasSubstr(named));
                       EXPECT_THAT(ui.text(), Not(HasSubstr(leftOut)));
                       ui.click(yes);
                   },
                   says({finished}, "OK")});
        runBackupDialog(nullptr, state);
        const auto saved = group.data();
        ASSERT_TRUE(saved.contains(group.settings.file(apart, codes ? "ANNA11" : "PS/ANNA11")));

        group.changeSince();
        user.will({clicks(yes), choosesPath(stick),
                   [&](Ui ui) {
                       EXPECT_THAT(ui.text(), HasSubstr(named));
                       EXPECT_THAT(ui.text(), Not(HasSubstr(leftOut)));
                       EXPECT_THAT(ui.text(), Not(HasSubstr(german() ? "anderen Ordner" : "another folder")));
                       ui.click(yes);
                   },
                   [&](Ui ui) {
                       EXPECT_THAT(ui.text(), HasSubstr(finished));
                       EXPECT_THAT(ui.text(), Not(HasSubstr(leftOut)));
                       ui.click("OK");
                   }});
        runBackupDialog(nullptr, state);
        EXPECT_EQ(group.data(), saved) << "byte for byte";
        EXPECT_EQ(filesBelow(own.path(apart)), installationsOwn) << "the installation's own folder is not the one used";
    }
}

// Each kind of script, in the installation and in a data folder with person codes and series of its own: the two
// questions and the two ends name every folder that a step takes or replaces, what the steps leave out, and a copy of
// the present state only where the restore wrote one; steps of the user's own run, and are said to be unchecked.
TEST_P(BackupDialog, EachKindOfScriptSaysWhatItTakesReplacesAndKeeps) {
    reallyRunsPrograms = true;
    using formats::Path;
    const test::ScratchFolder elsewhere;
    const DataFolderApart group(own, elsewhere / "dfC/", Path::PersonCodes, state.codePage());
    formats::VvorSettings apart = group.settings;
    apart.path(Path::Series) = group.folder + "series/";
    base::createFolder(apart.path(Path::Series) + "PS");
    base::copyFile(own.file(Path::Series, "SERIE"), apart.file(Path::Series, "SERIE"));
    base::writeFile(apart.file(Path::Series, "PS/ANNA11"), "Anna's series");
    formats::WriteVvor(group.folder, apart);

    const std::string home = base::withoutSeparator(installation.folder());
    const std::string script = home + "/VBACK";
    const std::string keptIn = home + "/before-restore-results.tar\n" + home + "/before-restore-codes.tar\n" + home +
                               "/before-restore-series.tar";
    const std::string dataFolder = base::withoutSeparator(group.folder);
    const auto kind = [&](Path path) {
        return path == Path::Results       ? t("Ergebnisse", "Results")
               : path == Path::PersonCodes ? t("Personencodes", "Person codes")
                                           : t("Serien", "Series");
    };
    const auto lines = [&](const std::vector<std::pair<Path, std::string>>& folders) {
        std::string text;
        for (const auto& [path, folder] : folders) text += (text.empty() ? "" : "\n") + kind(path) + ": " + folder;
        return text;
    };
    const auto leftOut = [&](const std::string& codes, const std::string& series) {
        return t("Die Schritte des Skripts\n" + script + "\nlassen die Personencodes im Ordner\n" + codes +
                     "\nund die Serien im Ordner\n" + series + "\naus. ",
                 "The steps of the script\n" + script + "\nleave out the person codes in the folder\n" + codes +
                     "\nand the series in the folder\n" + series + "\n");
    };
    const std::string handWritten[] = {"/media", "tar -cf %1res.tar -C %3 .", "***", "/media",
                                       "tar -xf %1res.tar -C %3"};
    const std::string lastVersion[] = {"/media", "sh %0save.sh %1 %3 %0codes %0series", "***", "/media",
                                       "sh %0restore.sh %1 %0 %3 %0codes %0series"};
    enum class Script { Shipped, HandWritten, LastVersion };
    const struct {
        Script script;
        bool inDataFolder;
        /// The settings' folders that the steps take, and those beyond the settings.
        std::vector<std::pair<Path, std::string>> taken, beyond;
        /// What the steps leave out, empty where nothing.
        std::string leftOut;
    } cases[] = {
        {Script::Shipped,
         false,
         {{Path::Results, home + "/results"}, {Path::PersonCodes, home + "/codes"}, {Path::Series, home + "/series"}},
         {},
         ""},
        {Script::Shipped,
         true,
         {{Path::Results, dataFolder + "/results"},
          {Path::PersonCodes, dataFolder + "/codes"},
          {Path::Series, dataFolder + "/series"}},
         {},
         ""},
        {Script::HandWritten,
         false,
         {{Path::Results, home + "/results"}},
         {},
         leftOut(home + "/codes", home + "/series")},
        {Script::HandWritten,
         true,
         {{Path::Results, dataFolder + "/results"}},
         {},
         leftOut(dataFolder + "/codes", dataFolder + "/series")},
        {Script::LastVersion,
         false,
         {{Path::Results, home + "/results"}, {Path::PersonCodes, home + "/codes"}, {Path::Series, home + "/series"}},
         {},
         ""},
        {Script::LastVersion,
         true,
         {{Path::Results, dataFolder + "/results"}},
         {{Path::PersonCodes, home + "/codes"}, {Path::Series, home + "/series"}},
         leftOut(dataFolder + "/codes", dataFolder + "/series")},
    };
    int number = 0;
    for (const auto& [kindOfScript, inDataFolder, taken, beyond, omitted] : cases) {
        SCOPED_TRACE(std::to_string(number));
        const bool suite = kindOfScript != Script::HandWritten;
        if (kindOfScript == Script::Shipped)
            installation.writeBytes("VBACK", shipped);
        else
            installation.writeLines("VBACK",
                                    kindOfScript == Script::HandWritten
                                        ? std::vector<std::string>(std::begin(handWritten), std::end(handWritten))
                                        : std::vector<std::string>(std::begin(lastVersion), std::end(lastVersion)));
        state.settings = inDataFolder ? apart : own;
        state.vvorDirectory = inDataFolder ? group.folder : ownVvor;
        const std::string stick = elsewhere / ("stick" + std::to_string(number++));
        base::createFolder(stick);
        // Every folder of data that any of the scripts could touch, with a note in each that changes after the backup.
        std::vector<std::string> folders{home + "/results", home + "/codes", home + "/series"};
        if (inDataFolder)
            folders.insert(folders.end(), {dataFolder + "/results", dataFolder + "/codes", dataFolder + "/series"});
        for (const std::string& folder : folders) base::writeFile(folder + "/NOTE.TXT", "as saved");
        const auto snapshot = [&] {
            std::map<std::string, std::map<std::string, std::string>> files;
            for (const std::string& folder : folders) files[folder] = filesBelow(folder);
            return files;
        };

        // Answers the first question with `which`, the backup's or the restore's question with yes, and sees both
        // texts.
        const auto runsSaying = [&](const std::string& which, const std::string& question, const std::string& end) {
            user.will({clicks(which), choosesPath(stick),
                       [&](Ui ui) {
                           EXPECT_EQ(ui.text(), question + "\n");
                           ui.click(yes);
                       },
                       [&](Ui ui) {
                           EXPECT_EQ(ui.text(), end + "\n");
                           ui.click("OK");
                       }});
            runBackupDialog(nullptr, state);
        };
        const std::string takes = taken.empty() ? "" : t("\nnimmt auf:\n", "\ntakes:\n") + lines(taken);
        // The paragraphs of the folders beyond the settings and of those left out, where there are any.
        const auto beyondThem = [&](const std::string& de, const std::string& en) {
            return beyond.empty() ? std::string() : "\n\n" + t(de, en) + lines(beyond);
        };
        const auto leftOutOfIt = [&](const std::string& de, const std::string& en) {
            return omitted.empty() ? std::string() : "\n\n" + omitted + t(de, en);
        };
        const std::string allRan =
            omitted.empty() ? finished : t("Alle Schritte sind gelaufen.", "All steps have run.");
        const std::string saveQuestion =
            t("Die Sicherung im Ordner\n", "The backup in the folder\n") + stick + takes +
            beyondThem("Die Schritte nehmen auch Ordner auf, die die Einstellungen nicht nennen:\n",
                       "The steps also take folders that the settings in use do not name:\n") +
            leftOutOfIt("Die Sicherung wird sie nicht enthalten.", "The backup will not hold them.") + "\n\n" +
            t("Die Sicherung anlegen?", "Make the backup?");
        const std::string saved = allRan +
                                  beyondThem("Die Sicherung enthält auch Ordner, die die Einstellungen nicht nennen:\n",
                                             "The backup also holds folders that the settings in use do not name:\n") +
                                  leftOutOfIt("Diese Sicherung enthält sie nicht.", "This backup does not hold them.");
        runsSaying(no, saveQuestion, saved);
        const auto atBackup = snapshot();
        for (const std::string& folder : folders) base::writeFile(folder + "/NOTE.TXT", "changed since");
        const auto changed = snapshot();
        if (suite) {
            const std::string record = base::readFile(stick + "/velmora-backup.txt");
            base::writeFile(stick + "/velmora-backup.txt", "Velmora backup 20250304 091500" + record.substr(30));
        } else if (inDataFolder) {
            // Not the user's backup, and no record of it.
            base::writeFile(stick + "/velmora-results.tar", std::string(1024, '\0'));
        }
        // What an earlier restore kept, the state before it and not before this one.
        installation.writeBytes("before-restore-results.tar", "an earlier restore's");
        const auto earlierKept = installation.readBytes("before-restore-results.tar");

        const std::string kinds =
            taken.size() == 3 ? t("Die Ergebnisse, Personencodes und Serien", "The results, person codes and series")
                              : t("Die Ergebnisse", "The results");
        const std::string of = suite ? t(" vom 04.03.2025, 09:15 Uhr", " of 03/04/2025, 09:15") : "";
        const std::string restoreQuestion =
            t(kinds + " werden mit ihrem jetzigen Stand durch die der Sicherung" + of + " im Ordner\n" + stick +
                  "\nersetzt.\n\n",
              kinds + " as they are now will be replaced by those of the backup" + of + " in the folder\n" + stick +
                  "\n\n") +
            lines(taken) +
            beyondThem("Die Schritte ersetzen auch Ordner, die die Einstellungen nicht nennen:\n",
                       "The steps also replace folders that the settings in use do not name:\n") +
            "\n\n" +
            (suite ? t("Ihr jetziger Stand wird zuvor im Programmordner aufbewahrt:\n",
                       "Their present state is kept first in the program folder:\n") +
                         keptIn
                   : t("Diese Schritte sind nicht die Wiederherstellung der Suite: Die Suite kann diese "
                       "Sicherung nicht prüfen, bevor sie laufen, und vom jetzigen Stand wird keine Kopie "
                       "aufbewahrt.",
                       "These steps are not the suite's own restore: the suite cannot check this backup "
                       "before they run, and no copy of the present state is kept.")) +
            leftOutOfIt("Die Wiederherstellung bringt sie nicht zurück.", "The restore will not put them back.") +
            "\n\n" + t("Die Sicherung wiederherstellen?", "Restore the backup?");
        const std::string restored =
            allRan + ' ' +
            (suite ? t("Der Stand vor der Wiederherstellung ist aufbewahrt in:\n",
                       "The state before the restore is kept in:\n") +
                         keptIn
                   : t("Vom Stand vor der Wiederherstellung wurde keine Kopie aufbewahrt.",
                       "No copy of the state before the restore was kept.")) +
            beyondThem("Die Schritte haben auch Ordner ersetzt, die die Einstellungen nicht nennen:\n",
                       "The steps also replaced folders that the settings in use do not name:\n") +
            leftOutOfIt("Sie wurden nicht wiederhergestellt.", "They were not restored.");
        runsSaying(yes, restoreQuestion, restored);

        // Byte for byte: each folder that a step names as it was at the backup, every other as it is.
        std::vector<std::string> replaced;
        for (const auto& named : {taken, beyond})
            for (const auto& [path, folder] : named) replaced.push_back(folder);
        const auto now = snapshot();
        for (const std::string& folder : folders) {
            const bool stepsNameIt = std::ranges::find(replaced, folder) != replaced.end();
            EXPECT_EQ(now.at(folder), (stepsNameIt ? atBackup : changed).at(folder)) << folder;
        }
        EXPECT_EQ(installation.readBytes("before-restore-results.tar") == earlierKept, !suite);
    }
}

// tar, for one, exits with 2 on an archive that it could read only in part, after it may have replaced files: only the
// suite's own restore tells by that code that it replaced nothing.
TEST_P(BackupDialog, AFailedStepOfTheUsersOwnIsNotSaidToHaveReplacedNothing) {
    reallyRunsPrograms = true;
    installation.writeLines("VBACK",
                            {"/media", "tar -cf %1res.tar -C %3 .", "***", "/media", "tar -xf %1res.tar -C %3"});
    const std::string folder = installation.path("ii");
    installation.writeBytes("ii/velmora-results.tar", std::string(1024, '\0'));
    installation.writeBytes("ii/res.tar", "not an archive");
    user.will({clicks(yes), choosesPath(folder), clicks(yes), [&](Ui ui) {
                   EXPECT_THAT(ui.text(),
                               StartsWith(german() ? "Nicht alle Schritte sind gelungen" : "Not every step succeeded"));
                   EXPECT_THAT(ui.text(), HasSubstr(german() ? "Vom Stand vor der Wiederherstellung wurde keine Kopie "
                                                               "aufbewahrt."
                                                             : "No copy of the state before the restore was kept."));
                   EXPECT_THAT(ui.text(),
                               Not(HasSubstr(german() ? "Es wurde nichts ersetzt." : "Nothing was replaced.")));
                   ui.click("OK");
               }});
    runBackupDialog(nullptr, state);
    ASSERT_THAT(commands, testing::SizeIs(1));
}

// The suite knows what a backup folder holds only from the record that its own save writes there, where its save is the
// only step: after a failed run with a step of the user's own it cannot tell, and says so rather than that no backup is
// left or that the earlier one is kept. A failed backup still names the folders beyond the settings that the part it
// wrote holds, as a whole one does.
TEST_P(BackupDialog, AFailedBackupSaysWhatTheFolderHoldsOnlyWhereTheSuitesOwnStepsRan) {
    reallyRunsPrograms = true;
    using formats::Path;
    const std::string failed = t("Nicht alle Schritte sind gelungen", "Not every step succeeded");
    const std::string noBackup = t("Dieser Ordner enthält keine Sicherung, die sich wiederherstellen lässt.",
                                   "This folder holds no backup that can be restored.");
    const std::string cannotTell =
        t("Diese Schritte sind nicht die Sicherung der Suite: Die Suite kann nicht "
          "erkennen, ob dieser Ordner noch eine Sicherung enthält, die sich "
          "wiederherstellen lässt.",
          "These steps are not the suite's own backup: the suite cannot tell whether this "
          "folder still holds a backup that can be restored.");
    const test::ScratchFolder elsewhere;
    const std::string home = base::withoutSeparator(installation.folder());
    installation.writeBytes("fails.sh", "echo the drive is gone >&2\nexit 3\n");

    // A backup of the user's own steps, then the same steps failing: the earlier backup is as it was.
    const std::string stick = elsewhere / "stick";
    base::createFolder(stick);
    installation.writeBytes("step.sh", "tar -cf \"$1res.tar\" -C \"$2\" .\n");
    installation.writeLines("VBACK", {"/media", "sh %0step.sh %1 %3", "***", "/media", "tar -xf %1res.tar -C %3"});
    user.will({clicks(no), choosesPath(stick), clicks(yes),
               says({t("Alle Schritte sind gelaufen.", "All steps have run.")}, "OK")});
    runBackupDialog(nullptr, state);
    const std::string earlier = base::readFile(stick + "/res.tar");
    installation.writeBytes("step.sh", installation.readBytes("fails.sh"));
    user.will({clicks(no), choosesPath(stick), clicks(yes), [&](Ui ui) {
                   EXPECT_THAT(ui.text(), StartsWith(failed));
                   EXPECT_THAT(ui.text(), HasSubstr(cannotTell));
                   EXPECT_THAT(ui.text(), Not(HasSubstr(noBackup)));
                   EXPECT_THAT(ui.text(), HasSubstr("the drive is gone"));
                   ui.click("OK");
               }});
    runBackupDialog(nullptr, state);
    EXPECT_EQ(base::readFile(stick + "/res.tar"), earlier);
    // And it restores.
    const std::string saved = installation.readBytes("results/GW.DBF");
    installation.writeBytes("results/GW.DBF", "changed since");
    user.will({clicks(yes), choosesPath(stick), clicks(yes), clicks("OK")});
    runBackupDialog(nullptr, state);
    EXPECT_EQ(installation.readBytes("results/GW.DBF"), saved);

    // The user's own archive first, then the suite's save, which a folder in the way of its codes archive stops: the
    // user's archive is whole, and it restores.
    const std::string both = elsewhere / "both";
    base::createFolder(both + "/velmora-codes.tar.new/x");
    installation.writeLines("VBACK", {"/media", "tar -cf %1res.tar -C %3 .", "sh %0save.sh %1 %3 %8 %2", "***",
                                      "/media", "tar -xf %1res.tar -C %3"});
    user.will({clicks(no), choosesPath(both), clicks(yes), [&](Ui ui) {
                   EXPECT_THAT(ui.text(), StartsWith(failed));
                   EXPECT_THAT(ui.text(), HasSubstr(both + "/velmora-codes.tar.new"));
                   EXPECT_THAT(ui.text(), HasSubstr(cannotTell));
                   EXPECT_THAT(ui.text(), Not(HasSubstr(noBackup)));
                   ui.click("OK");
               }});
    runBackupDialog(nullptr, state);
    const std::string whole = installation.readBytes("results/GW.DBF");
    installation.writeBytes("results/GW.DBF", "changed since");
    user.will({clicks(yes), choosesPath(both), clicks(yes),
               says({t("Alle Schritte sind gelaufen.", "All steps have run.")}, "OK")});
    runBackupDialog(nullptr, state);
    EXPECT_EQ(installation.readBytes("results/GW.DBF"), whole);

    // The last version's steps in a data folder with codes and series of its own take the installation's codes and
    // series, and a later step fails: the end names them, as the question did.
    const DataFolderApart group(own, elsewhere / "dfD/", Path::PersonCodes, state.codePage());
    formats::VvorSettings apart = group.settings;
    apart.path(Path::Series) = group.folder + "series/";
    base::createFolder(apart.path(Path::Series) + "PS");
    base::copyFile(own.file(Path::Series, "SERIE"), apart.file(Path::Series, "SERIE"));
    formats::WriteVvor(group.folder, apart);
    state.settings = apart;
    state.vvorDirectory = group.folder;
    installation.writeLines("VBACK", {"/media", "sh %0save.sh %1 %3 %0codes %0series", "sh %0fails.sh", "***", "/media",
                                      "sh %0restore.sh %1 %0 %3 %0codes %0series"});
    const std::string other = elsewhere / "other";
    base::createFolder(other);
    const std::string dataFolder = base::withoutSeparator(group.folder);
    const std::string beyond =
        t("Personencodes: ", "Person codes: ") + home + "/codes\n" + t("Serien: ", "Series: ") + home + "/series";
    const std::string leftOut =
        t("Die Schritte des Skripts\n" + home + "/VBACK\nlassen die Personencodes im Ordner\n" + dataFolder +
              "/codes\nund die Serien im Ordner\n" + dataFolder + "/series\naus. Diese Sicherung enthält sie nicht.",
          "The steps of the script\n" + home + "/VBACK\nleave out the person codes in the folder\n" + dataFolder +
              "/codes\nand the series in the folder\n" + dataFolder + "/series\nThis backup does not hold them.");
    user.will({clicks(no), choosesPath(other),
               says({t("Die Schritte nehmen auch Ordner auf, die die Einstellungen nicht nennen:\n",
                       "The steps also take folders that the settings in use do not name:\n") +
                     beyond},
                    yes),
               [&](Ui ui) {
                   EXPECT_THAT(ui.text(), StartsWith(failed));
                   EXPECT_THAT(ui.text(),
                               HasSubstr("\n\n" +
                                         t("Was von der Sicherung geschrieben wurde, kann auch Ordner enthalten, "
                                           "die die Einstellungen nicht nennen:\n",
                                           "What was written of the backup can also hold folders that the settings "
                                           "in use do not name:\n") +
                                         beyond + "\n\n" + leftOut + "\n\n"));
                   EXPECT_THAT(ui.text(), Not(HasSubstr(noBackup)));
                   // The suite's save wrote a whole backup, which the step after it may have changed.
                   EXPECT_THAT(ui.text(), HasSubstr(cannotTell));
                   ui.click("OK");
               }});
    runBackupDialog(nullptr, state);
    EXPECT_THAT(formats::tarTopFiles(other + "/velmora-codes.tar"),
                testing::UnorderedElementsAreArray(base::listFiles(own.path(Path::PersonCodes))))
        << "the installation's codes, as the end says";
}

// Steps of the user's own beside the suite's restore or backup, in each order. One before the suite's restore changes
// the data before the restore keeps them aside: a file that it deletes is neither restored nor kept, and the question
// and the end say that the suite cannot tell what the step changes, and keep no copy of it. One after the restore
// changes what it brought back; one before the suite's backup, what the backup holds; one after it, nothing of that.
TEST_P(BackupDialog, WhatAStepOfTheUsersOwnBesideTheSuitesChangesIsSaidToBeUnknownToTheSuite) {
    reallyRunsPrograms = true;
    const test::ScratchFolder elsewhere;
    const std::string home = base::withoutSeparator(installation.folder());
    const std::string folders = t("Ergebnisse: ", "Results: ") + home + "/results\n" +
                                t("Personencodes: ", "Person codes: ") + home + "/codes\n" + t("Serien: ", "Series: ") +
                                home + "/series";
    const std::string keptIn = home + "/before-restore-results.tar\n" + home + "/before-restore-codes.tar\n" + home +
                               "/before-restore-series.tar";
    const std::string save = "sh %0save.sh %1 %3 %8 %2", restore = "sh %0restore.sh %1 %0 %3 %8 %2";
    // The step of the user's own deletes a file made since the backup, and another does nothing.
    const std::string deletes = "rm -f %3LATER.TXT", nothing = "true";
    const auto laterIn = [](const std::string& archive) {
        return std::ranges::count(formats::tarTopFiles(archive), std::string("LATER.TXT")) == 1;
    };
    const auto runsSaying = [&](const std::vector<std::string>& script, const std::string& which,
                                const std::string& folder, const std::string& question, const std::string& end) {
        installation.writeLines("VBACK", script);
        installation.writeBytes("results/LATER.TXT", "made since the backup");
        user.will({clicks(which), choosesPath(folder),
                   [&](Ui ui) {
                       EXPECT_EQ(ui.text(), question + "\n");
                       ui.click(yes);
                   },
                   [&](Ui ui) {
                       EXPECT_EQ(ui.text(), end + "\n");
                       ui.click("OK");
                   }});
        runBackupDialog(nullptr, state);
    };

    // The backup that is restored, made by the suite's own steps, and dated.
    const std::string stick = elsewhere / "stick";
    base::createFolder(stick);
    user.will({clicks(no), choosesPath(stick), clicks(yes), says({finished}, "OK")});
    runBackupDialog(nullptr, state);
    const std::string record = base::readFile(stick + "/velmora-backup.txt");
    base::writeFile(stick + "/velmora-backup.txt", "Velmora backup 20250304 091500" + record.substr(30));
    const std::string replaced =
        t("Die Ergebnisse, Personencodes und Serien werden mit ihrem jetzigen Stand durch die der Sicherung vom "
          "04.03.2025, 09:15 Uhr im Ordner\n" +
              stick + "\nersetzt.\n\n",
          "The results, person codes and series as they are now will be replaced by those of the backup of "
          "03/04/2025, 09:15 in the folder\n" +
              stick + "\n\n") +
        folders + "\n\n";
    const std::string restoreIt = "\n\n" + t("Die Sicherung wiederherstellen?", "Restore the backup?");
    const std::string oneBefore =
        t("Vor der Wiederherstellung der Suite läuft ein Schritt, der nicht zur Suite gehört: Die Suite kann nicht "
          "erkennen, was dieser Schritt verändert, und bewahrt keine Kopie dessen auf, was er verändert.\n\n"
          "Bevor die Wiederherstellung der Suite die Ordner ersetzt, wird der Stand, den dieser Schritt in ihnen "
          "hinterlässt, im Programmordner aufbewahrt:\n",
          "Before the suite's restore, a step runs that is not the suite's own: the suite cannot tell what that step "
          "changes, and keeps no copy of what it changes.\n\nBefore the suite's restore replaces the folders, the "
          "state that this step leaves in them is kept in the program folder:\n") +
        keptIn;
    const std::string oneBeforeRan =
        t("Der Stand, den der Schritt vor der Wiederherstellung der Suite hinterlassen hat, ist aufbewahrt in:\n",
          "The state that the step before the suite's restore left is kept in:\n") +
        keptIn + "\n\n" +
        t("Vor der Wiederherstellung der Suite lief ein Schritt, der nicht zur Suite gehört: Die Suite kann nicht "
          "erkennen, was dieser Schritt verändert hat, und hat keine Kopie dessen aufbewahrt, was er verändert hat.",
          "Before the suite's restore, a step ran that is not the suite's own: the suite cannot tell what that step "
          "changed, and kept no copy of what it changed.");
    const std::string oneAfter =
        t("Nach der Wiederherstellung der Suite läuft ein Schritt, der nicht zur Suite gehört: Die Suite kann nicht "
          "erkennen, was dieser Schritt verändert.",
          "After the suite's restore, a step runs that is not the suite's own: the suite cannot tell what that step "
          "changes.");
    const std::string oneAfterRan =
        t("Nach der Wiederherstellung der Suite lief ein Schritt, der nicht zur Suite gehört: Die Suite kann nicht "
          "erkennen, was dieser Schritt verändert hat.",
          "After the suite's restore, a step ran that is not the suite's own: the suite cannot tell what that step "
          "changed.");
    const struct {
        std::vector<std::string> steps;
        std::string question, end;
        /// Whether the file that the step deletes is in the state kept before the restore.
        bool laterKept;
    } restores[] = {
        {{deletes, restore}, oneBefore, finished + ' ' + oneBeforeRan, false},
        {{deletes, nothing, restore},
         t("Vor der Wiederherstellung der Suite laufen Schritte, die nicht zur Suite gehören: Die Suite kann nicht "
           "erkennen, was diese Schritte verändern, und bewahrt keine Kopie dessen auf, was sie verändern.\n\n"
           "Bevor die Wiederherstellung der Suite die Ordner ersetzt, wird der Stand, den diese Schritte in ihnen "
           "hinterlassen, im Programmordner aufbewahrt:\n",
           "Before the suite's restore, steps run that are not the suite's own: the suite cannot tell what these "
           "steps change, and keeps no copy of what they change.\n\nBefore the suite's restore replaces the folders, "
           "the state that these steps leave in them is kept in the program folder:\n") +
             keptIn,
         finished + ' ' +
             t("Der Stand, den die Schritte vor der Wiederherstellung der Suite hinterlassen haben, ist aufbewahrt "
               "in:\n",
               "The state that the steps before the suite's restore left is kept in:\n") +
             keptIn + "\n\n" +
             t("Vor der Wiederherstellung der Suite liefen Schritte, die nicht zur Suite gehören: Die Suite kann "
               "nicht erkennen, was diese Schritte verändert haben, und hat keine Kopie dessen aufbewahrt, was sie "
               "verändert haben.",
               "Before the suite's restore, steps ran that are not the suite's own: the suite cannot tell what these "
               "steps changed, and kept no copy of what they changed."),
         false},
        {{restore, deletes},
         t("Ihr jetziger Stand wird zuvor im Programmordner aufbewahrt:\n",
           "Their present state is kept first in the program folder:\n") +
             keptIn + "\n\n" + oneAfter,
         finished + ' ' +
             t("Der Stand vor der Wiederherstellung ist aufbewahrt in:\n",
               "The state before the restore is kept in:\n") +
             keptIn + "\n\n" + oneAfterRan,
         true},
        {{deletes, restore, nothing},
         oneBefore + "\n\n" + oneAfter,
         finished + ' ' + oneBeforeRan + "\n\n" + oneAfterRan,
         false},
    };
    for (const auto& [steps, question, end, laterKept] : restores) {
        SCOPED_TRACE(base::join(steps, " / "));
        std::vector<std::string> script{"/media", save, "***", "/media"};
        script.insert(script.end(), steps.begin(), steps.end());
        runsSaying(script, yes, stick, replaced + question + restoreIt, end);
        EXPECT_FALSE(installation.has("results/LATER.TXT"));
        EXPECT_EQ(laterIn(home + "/before-restore-results.tar"), laterKept);
    }

    // A backup.
    const std::string makeIt = "\n\n" + t("Die Sicherung anlegen?", "Make the backup?");
    const struct {
        std::vector<std::string> steps;
        std::string question, end;
        /// Whether the backup holds the file that the step deletes.
        bool laterSaved;
    } saves[] = {
        {{deletes, save},
         "\n\n" + t("Vor der Sicherung der Suite läuft ein Schritt, der nicht zur Suite gehört: Die Suite kann nicht "
                    "erkennen, was dieser Schritt verändert, und die Sicherung enthält die Ordner so, wie er sie "
                    "hinterlässt.",
                    "Before the suite's backup, a step runs that is not the suite's own: the suite cannot tell what "
                    "that step changes, and the backup holds the folders as that step leaves them."),
         finished + "\n\n" +
             t("Vor der Sicherung der Suite lief ein Schritt, der nicht zur Suite gehört: Die Suite kann nicht "
               "erkennen, was dieser Schritt verändert hat, und die Sicherung enthält die Ordner so, wie er sie "
               "hinterlassen hat.",
               "Before the suite's backup, a step ran that is not the suite's own: the suite cannot tell what that "
               "step changed, and the backup holds the folders as that step left them."),
         false},
        {{save, deletes}, "", finished, true},
    };
    int number = 0;
    for (const auto& [steps, question, end, laterSaved] : saves) {
        SCOPED_TRACE(base::join(steps, " / "));
        const std::string folder = elsewhere / ("saved" + std::to_string(number++));
        base::createFolder(folder);
        std::vector<std::string> script{"/media"};
        script.insert(script.end(), steps.begin(), steps.end());
        script.insert(script.end(), {"***", "/media", restore});
        runsSaying(script, no, folder,
                   t("Die Sicherung im Ordner\n", "The backup in the folder\n") + folder +
                       t("\nnimmt auf:\n", "\ntakes:\n") + folders + question + makeIt,
                   end);
        EXPECT_FALSE(installation.has("results/LATER.TXT"));
        EXPECT_EQ(laterIn(folder + "/velmora-results.tar"), laterSaved);
    }
}

// A folder whose name ends in a blank is the one that the backup writes into and the restore reads from, and the one
// that their questions name; a folder of the name without the blank is neither made nor used.
TEST_P(BackupDialog, AFolderWhoseNameEndsInABlankIsTheOneSavedIntoRestoredFromAndNamed) {
    reallyRunsPrograms = true;
    const test::ScratchFolder elsewhere;
    // Made as the host spells it: a suite path would drop the blank.
    const std::string stick = elsewhere / "Sp ";
    std::filesystem::create_directory(stick);
    const auto data = [&] {
        std::map<std::string, std::map<std::string, std::string>> files;
        for (const char* folder : {"results", "codes", "series"}) files[folder] = filesBelow(installation.path(folder));
        return files;
    };
    user.will({clicks(no), choosesPath(stick),
               says({t("Die Sicherung im Ordner\n", "The backup in the folder\n") + stick +
                     t("\nnimmt auf:\n", "\ntakes:\n")},
                    yes),
               says({finished}, "OK")});
    runBackupDialog(nullptr, state);
    const auto saved = data();
    EXPECT_TRUE(base::fileExists(stick + "/velmora-backup.txt"));
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "Sp"));

    WriteGwRecord(state);
    installation.writeBytes("codes/NEW", "made since");
    user.will({clicks(yes), choosesPath(stick),
               says({t(" im Ordner\n" + stick + "\nersetzt.", " in the folder\n" + stick + "\n\n")}, yes), [&](Ui ui) {
                   EXPECT_THAT(ui.text(), StartsWith(finished));
                   EXPECT_THAT(ui.text(), Not(HasSubstr(t("Es wurde nichts ersetzt.", "Nothing was replaced."))));
                   ui.click("OK");
               }});
    runBackupDialog(nullptr, state);
    EXPECT_TRUE(data() == saved) << "byte for byte";

    // Refused as the folder it is, not as one of the name without the blank.
    const std::string inside = installation.path("results/bk ");
    std::filesystem::create_directory(inside);
    messages.clear();
    user.will({clicks(no), choosesPath(inside)});
    runBackupDialog(nullptr, state);
    EXPECT_THAT(messages, ElementsAre(HasSubstr("\n" + inside + "\n")));
}

// Beside its namesakes, the folder typed is the one used: "Sp " beside "Sp", and "Sp" beside "SP". The backup goes into
// it, the restore question dates the backup there, and the restore brings back what that backup holds.
TEST_P(BackupDialog, AFolderTypedBesideItsNamesakesIsTheOneSavedIntoDatedAndRestoredFrom) {
    reallyRunsPrograms = true;
    const test::ScratchFolder elsewhere;
    // As the host names them: a suite path would take the namesake that is there.
    for (const char* name : {"Sp", "Sp ", "SP"}) std::filesystem::create_directory(elsewhere / name);
    const auto types = [&](const std::string& name) {
        return [=, folder = elsewhere.path().string()](Ui ui) {
            test::typesFileName(folder, name)(ui.widget());
            QApplication::processEvents();
        };
    };
    const auto backsUpInto = [&](const std::string& name) {
        user.will({clicks(no), types(name),
                   says({t("Die Sicherung im Ordner\n", "The backup in the folder\n") + (elsewhere / name) +
                         t("\nnimmt auf:\n", "\ntakes:\n")},
                        yes),
                   says({finished}, "OK")});
        runBackupDialog(nullptr, state);
    };
    backsUpInto("Sp ");
    const std::string savedInBlank = installation.readBytes("results/GW.DBF");
    WriteGwRecord(state);
    backsUpInto("Sp");
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere / "SP"));
    // Each backup dated as its record says.
    for (const auto& [name, made] : {std::pair{"Sp ", "20240102 080000"}, {"Sp", "20250304 091500"}}) {
        const std::string record = elsewhere / name + "/velmora-backup.txt";
        ASSERT_TRUE(std::filesystem::exists(record)) << name;
        base::writeFile(record, "Velmora backup " + std::string(made) + base::readFile(record).substr(30));
    }

    WriteGwRecord(state);
    const std::string blank = elsewhere / "Sp ";
    user.will({clicks(yes), types("Sp "),
               says({t("der Sicherung vom 02.01.2024, 08:00 Uhr im Ordner\n" + blank + "\nersetzt.",
                       "of 01/02/2024, 08:00 in the folder\n" + blank + "\n\n")},
                    yes),
               says({finished}, "OK")});
    runBackupDialog(nullptr, state);
    EXPECT_EQ(installation.readBytes("results/GW.DBF"), savedInBlank);
}

// A script that the user wrote for the installation's own folders, as an earlier version shipped it, runs as it did;
// what it leaves out of a data folder is said before anything is written, and "Finished." is not.
TEST_P(BackupDialog, AScriptWrittenForTheInstallationsFoldersRunsAsBeforeAndTheUserIsToldWhatItLeavesOut) {
    reallyRunsPrograms = true;
    using formats::Path;
    installation.writeLines("VBACK", {"/media", "sh %0save.sh %1 %3 %0codes %0series", "***", "/media",
                                      "sh %0restore.sh %1 %0 %3 %0codes %0series"});
    const test::ScratchFolder elsewhere;
    const DataFolderApart group(own, elsewhere / "dfA/", Path::PersonCodes, state.codePage());
    state.settings = group.settings;
    state.vvorDirectory = group.folder;
    const std::string stick = elsewhere / "stick";
    base::createFolder(stick);
    const std::string home = base::withoutSeparator(installation.folder());
    const std::string script = installation.folder() + "VBACK";
    const std::string leftOut = german() ? "Die Schritte des Skripts\n" + script +
                                               "\nlassen die Personencodes im Ordner\n" + group.shown() + "\naus. "
                                         : "The steps of the script\n" + script +
                                               "\nleave out the person codes in the folder\n" + group.shown() + "\n";
    const auto installationCodes = filesBelow(own.path(Path::PersonCodes));

    // Asked first; a No writes nothing.
    user.will(
        {clicks(no), choosesPath(stick),
         says({leftOut + (german() ? "Die Sicherung wird sie nicht enthalten." : "The backup will not hold them.")},
              no)});
    runBackupDialog(nullptr, state);
    EXPECT_THAT(commands, IsEmpty());
    EXPECT_TRUE(base::listFiles(stick).empty());

    user.will(
        {clicks(no), choosesPath(stick), clicks(yes), [&](Ui ui) {
             EXPECT_THAT(ui.text(), Not(HasSubstr(finished)));
             EXPECT_THAT(
                 ui.text(),
                 HasSubstr((german() ? "Alle Schritte sind gelaufen.\n\nDie Sicherung enthält auch Ordner, die die "
                                       "Einstellungen nicht nennen:\nPersonencodes: "
                                     : "All steps have run.\n\nThe backup also holds folders that the settings in use "
                                       "do not name:\nPerson codes: ") +
                           home + "/codes\n\n" + leftOut +
                           (german() ? "Diese Sicherung enthält sie nicht." : "This backup does not hold them.")));
             ui.click("OK");
         }});
    runBackupDialog(nullptr, state);
    ASSERT_THAT(commands, testing::SizeIs(1));
    EXPECT_EQ(commandText(commands[0]), "sh " + home + "/save.sh " + stick + "/ " + group.folder + "results/ " + home +
                                            "/codes " + home + "/series")
        << "as it ran before";

    // Its restore leaves the data folder's codes as they are, and says so.
    group.changeSince();
    const auto changed = filesBelow(group.settings.path(Path::PersonCodes));
    user.will({clicks(yes), choosesPath(stick),
               says({leftOut + (german() ? "Die Wiederherstellung bringt sie nicht zurück."
                                         : "The restore will not put them back.")},
                    yes),
               [&](Ui ui) {
                   EXPECT_THAT(ui.text(), Not(HasSubstr(finished)));
                   EXPECT_THAT(ui.text(), HasSubstr(leftOut + (german() ? "Sie wurden nicht wiederhergestellt."
                                                                        : "They were not restored.")));
                   ui.click("OK");
               }});
    runBackupDialog(nullptr, state);
    EXPECT_EQ(filesBelow(group.settings.path(Path::PersonCodes)), changed);
    EXPECT_EQ(filesBelow(own.path(Path::PersonCodes)), installationCodes);

    // The shipped script, as an update brings it, restores the backup of the earlier one, and says where its person
    // codes come from; where the backup's record does not say, that an earlier version took the installation's.
    installation.writeBytes("VBACK", shipped);
    const std::string record = stick + "/velmora-backup.txt";
    const std::string recorded = base::readFile(record);
    for (const bool olderRecord : {false, true}) {
        if (olderRecord) {
            // The record of an earlier version: "part size checksum", after its first line.
            std::string older;
            for (const std::string& line : base::splitLines(recorded)) {
                const auto words = base::split(line, ' ');
                const size_t kept = older.empty() ? words.size() : std::min<size_t>(words.size(), 3);
                older += base::join(std::vector(words.begin(), words.begin() + kept), " ") + "\n";
            }
            base::writeFile(record, older);
        }
        user.will({clicks(yes), choosesPath(stick),
                   says({olderRecord
                             ? (german() ? "Diese Sicherung verzeichnet nicht, aus welchen Ordnern sie stammt.\n\n"
                                           "Hat eine frühere Version sie in einem Datenordner angelegt, so "
                                           "enthält sie die Personencodes der Installation\n" +
                                               home + "/codes\nnicht die des Ordners\n" + group.shown()
                                         : "This backup does not record the folders it was taken from.\n\nIf an "
                                           "earlier version made it in a data folder, it holds the person "
                                           "codes of the installation\n" +
                                               home +
                                               "/codes\nnot those of the "
                                               "folder\n" +
                                               group.shown())
                             : (german() ? "Die Personencodes dieser Sicherung stammen aus einem anderen "
                                           "Ordner:\n" +
                                               home +
                                               "/codes\nDie Wiederherstellung legt sie in den "
                                               "Ordner\n" +
                                               group.shown()
                                         : "The person codes of this backup were taken from another folder:\n" + home +
                                               "/codes\nThe restore puts them in the folder\n" + group.shown())},
                        yes),
                   says({finished}, "OK")});
        runBackupDialog(nullptr, state);
        EXPECT_EQ(filesBelow(group.settings.path(Path::PersonCodes)), installationCodes) << "what the backup holds";
    }
}

// A restore gives a person that it brings back every file of that code that is there: where no person has the code
// now, but some of its files lie in a folder that the restore does not replace, the person would take them as their
// own. In a data folder that shares the installation's person codes, the installation's results and series are such
// folders for the shipped script; a script of the user's own may leave out anything.
TEST_P(BackupDialog, ARestoreGivesNoRestoredPersonTheFilesThatAreLeftOfTheirCode) {
    reallyRunsPrograms = true;
    using formats::Path;
    const std::string home = base::withoutSeparator(installation.folder());
    enum class Script { Shipped, CodesOnly, CodesAndResults };
    const std::map<Script, std::vector<std::string>> userScripts{
        {Script::CodesOnly, {"/media", "tar -cf %1codes.tar -C %8 .", "***", "/media", "tar -xf %1codes.tar -C %8"}},
        // tar unpacks into the folders that are there: what it does not bring stays beside what it brings.
        {Script::CodesAndResults,
         {"/media", "tar -cf %1codes.tar -C %8 .", "tar -cf %1res.tar -C %3 .", "***", "/media",
          "tar -xf %1codes.tar -C %8", "tar -xf %1res.tar -C %3"}}};
    const test::ScratchFolder elsewhere;
    const struct {
        const char* what;
        Script script;
        /// The files of LS01 that are still there when her code file has gone, and those that came since, by their
        /// names in the installation or, after "apart:", in the data folder.
        std::vector<std::string> left, madeSince;
        /// Those that are named, in order: where the restore is refused, or where it has run.
        std::vector<std::string> named;
    } cases[] = {
        {"a report and a personal folder in the installation",
         Script::Shipped,
         {"results/R/LS01.REP", "results/VV/LS01/2", "apart:results/R/LS01.REP"},
         {"apart:results/VV/LS01/9"},
         {"results/VV/LS01", "results/R/LS01.REP"}},
        {"a personal series in the installation", Script::Shipped, {"series/PS/LS01"}, {}, {"series/PS/LS01"}},
        {"nothing", Script::Shipped, {}, {}, {}},
        {"a report in the installation and her files in the data folder, with steps that restore only the codes",
         Script::CodesOnly,
         {"results/R/LS01.REP", "apart:series/PS/LS01", "apart:results/VV/LS01/3", "apart:results/R/LS01.REP"},
         {},
         {"apart:series/PS/LS01", "apart:results/VV/LS01", "apart:results/R/LS01.REP", "results/R/LS01.REP"}},
        {"a personal folder made since, with steps that unpack the codes and the results over them",
         Script::CodesAndResults,
         {"apart:results/R/LS01.REP"},
         {"apart:results/VV/LS01/9"},
         {"apart:results/VV/LS01"}},
    };
    int number = 0;
    for (const auto& [what, script, left, madeSince, named] : cases) {
        SCOPED_TRACE(what);
        const bool shippedScript = script == Script::Shipped;
        // "Apart": the installation's person codes, and results, series and exchange files of its own.
        const std::string apart = elsewhere / ("Apart" + std::to_string(number) + "/");
        const std::string stick = elsewhere / ("stick" + std::to_string(number++));
        base::createFolder(stick);
        const auto full = [&](const std::string& file) {
            return file.starts_with("apart:") ? apart + file.substr(6) : home + "/" + file;
        };
        state.settings = dataFolderSharingTheCodes(own, apart, "R");
        state.vvorDirectory = apart;
        if (shippedScript)
            installation.writeBytes("VBACK", shipped);
        else
            installation.writeLines("VBACK", userScripts.at(script));

        // Liesl Stern, whose files lie in the data folder and in the installation, is in the backup.
        formats::writePersonCodeFile(home + "/codes", {.name = "Liesl Stern", .values = {40, 2}, .code = "LS01"},
                                     state.codePage());
        for (const char* file : {"results/R/LS01.REP", "results/VV/LS01/2", "series/PS/LS01", "apart:series/PS/LS01",
                                 "apart:results/VV/LS01/3", "apart:results/R/LS01.REP"}) {
            base::createFolder(base::folderOf(full(file)));
            base::writeFile(full(file), std::string("Liesl's ") + file);
        }
        user.will({clicks(no), choosesPath(stick), clicks(yes), clicks("OK")});
        runBackupDialog(nullptr, state);
        ASSERT_TRUE(base::fileExists(stick + (shippedScript ? "/velmora-codes.tar" : "/codes.tar")));

        // Since then her code file has gone, and all of her files but those of the case.
        base::removeFile(home + "/codes/LS01");
        for (const char* file : {"results/R/LS01.REP", "results/VV/LS01/2", "series/PS/LS01", "apart:series/PS/LS01",
                                 "apart:results/VV/LS01/3", "apart:results/R/LS01.REP"}) {
            if (std::ranges::find(left, file) != left.end()) continue;
            base::removeFile(full(file));
            if (std::string(file).ends_with("/2") || std::string(file).ends_with("/3"))
                std::filesystem::remove(base::folderOf(full(file)));
        }
        for (const std::string& file : madeSince) {
            base::createFolder(base::folderOf(full(file)));
            base::writeFile(full(file), "since");
        }
        std::string files;
        for (const std::string& file : named) files += '\n' + full(file);
        const std::string lines = t("Keine Person hat den Code LS01, aber seine Dateien sind noch da:",
                                    "No person has the code LS01, but its files are still there:") +
                                  files;
        // Every file that a restore could write or replace.
        const auto data = [&] {
            std::map<std::string, std::map<std::string, std::string>> files;
            for (const std::string& folder : {home + "/results", home + "/codes", home + "/series", apart})
                files[folder] = filesBelow(folder);
            for (const char* kept : {"results", "codes", "series"}) {
                const std::string path = home + "/before-restore-" + kept + ".tar";
                files[path][""] = base::fileExists(path) ? base::readFile(path) : "none";
            }
            return files;
        };
        const auto before = data();
        messages.clear();
        commands.clear();

        if (shippedScript && !named.empty()) {
            // Refused before anything is asked or run.
            user.will({clicks(yes), choosesPath(stick)});
            runBackupDialog(nullptr, state);
            EXPECT_THAT(messages,
                        ElementsAre(lines + "\n\n" +
                                    t("Die Sicherung im Ordner\n" + stick +
                                          "\nenthält eine Person dieses Codes, und die Wiederherstellung gäbe ihr "
                                          "diese Dateien. Bitte entfernen Sie sie zuerst oder verschieben Sie sie an "
                                          "einen anderen Ort. Es wurde nichts ersetzt.",
                                      "The backup in the folder\n" + stick +
                                          "\nholds a person of this code, and the restore would give these files to "
                                          "that person. Please remove them first, or move them elsewhere. Nothing was "
                                          "replaced.")));
            EXPECT_THAT(commands, IsEmpty());
            EXPECT_EQ(data(), before) << "byte for byte";
            continue;
        }
        std::string end;
        user.will({clicks(yes), choosesPath(stick), clicks(yes), [&](Ui ui) {
                       end = ui.text();
                       ui.click("OK");
                   }});
        runBackupDialog(nullptr, state);
        EXPECT_THAT(messages, IsEmpty());
        EXPECT_TRUE(base::fileExists(home + "/codes/LS01")) << "restored";
        if (named.empty()) {
            EXPECT_THAT(end, StartsWith(finished));
            EXPECT_THAT(end, Not(HasSubstr("LS01")));
            EXPECT_EQ(filesBelow(apart + "results").at("R/LS01.REP"), "Liesl's apart:results/R/LS01.REP");
        } else {
            EXPECT_THAT(end, HasSubstr("\n\n" +
                                       t("Die Wiederherstellung hat den Personencode LS01 zurückgebracht, den zuvor "
                                         "keine Person hatte, aber Dateien dieses Codes, die sie nicht zurückgebracht "
                                         "hat, sind noch da:",
                                         "The restore has brought back the person code LS01, which no person had "
                                         "before it, but files of this code that it did not bring back are still "
                                         "there:") +
                                       files + "\n" +
                                       t("Die Person übernimmt sie nun als ihre eigenen: Bitte prüfen Sie sie, und "
                                         "entfernen Sie die, die ihr nicht gehören.",
                                         "The person now takes them as their own: please check them, and remove "
                                         "those that are not theirs.")));
        }
        base::removeFile(home + "/codes/LS01");
    }
}

// A question names every folder that it takes or replaces, in full: with the data deep in folders and the backup's
// folder of a name as long as the drive takes, each question shows its whole text on the smallest screen, and on the
// largest the restore of a backup that another installation made, whose folders it names besides; its Yes and No are
// in the dialog, on the screen, beside it.
TEST_P(BackupDialog, ItsQuestionsShowTheirWholeTextAndTheirAnswersOnTheScreen) {
    reallyRunsPrograms = true;
    using formats::Path;
    const test::ScratchFolder elsewhere;
    // The data at a path of about 200 characters; the backup's folder a single word of 250 bytes.
    const auto deepFolder = [&](const std::string& top) {
        std::string folder = elsewhere / top;
        while (folder.size() < 200) folder += "/Therapiepraxis-Nord";
        return folder;
    };
    const std::string deep = deepFolder("data");
    const std::string other = deepFolder("other installation");
    for (const char* part : {"results", "codes", "series"}) {
        base::createFolder(deep + "/" + part);
        std::filesystem::copy(installation.path(part), deep + "/" + part, std::filesystem::copy_options::recursive);
    }
    formats::VvorSettings inDeep = own;
    inDeep.path(Path::Results) = deep + "/results/";
    inDeep.path(Path::PersonCodes) = deep + "/codes/";
    inDeep.path(Path::Series) = deep + "/series/";
    inDeep.path(Path::ReportTarget) = deep + "/results/R/*";
    state.settings = inDeep;
    const std::string stick = elsewhere / std::string(250, 'e');
    base::createFolder(stick);

    const auto folderLines = [&](const std::string& top) {
        return t("Ergebnisse: ", "Results: ") + top + "/results\n" + t("Personencodes: ", "Person codes: ") + top +
               "/codes\n" + t("Serien: ", "Series: ") + top + "/series";
    };
    // Reads the question whole where it stands, and answers it.
    const auto readsWhole = [&](QSize screen, std::string& told, const std::string& answer) {
        return [&told, screen, answer](Ui ui) {
            const QDialog& dialog = ui.widget();
            const auto labels = dialog.findChildren<QLabel*>();
            ASSERT_EQ(labels.size(), 1);
            told = test::withoutBreakMarks(labels.front()->text());
            EXPECT_THAT(test::wholeTextFaults(*labels.front(), screen), IsEmpty()) << told;
            for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
                const QRect place(button->mapTo(&dialog, QPoint()), button->size());
                EXPECT_TRUE(button->isVisible() && dialog.rect().contains(place))
                    << button->text().toStdString() << " is not in view";
            }
            ui.click(answer);
        };
    };

    const QSize small(1024, 768);
    ASSERT_TRUE(useHomeScreenOfSize(small));
    std::string asked;
    user.will({clicks(no), choosesPath(stick), readsWhole(small, asked, yes), says({finished}, "OK")});
    runBackupDialog(nullptr, state);
    EXPECT_EQ(asked, t("Die Sicherung im Ordner\n", "The backup in the folder\n") + stick +
                         t("\nnimmt auf:\n", "\ntakes:\n") + folderLines(deep) + "\n\n" +
                         t("Die Sicherung anlegen?", "Make the backup?"));
    ASSERT_TRUE(base::fileExists(stick + "/velmora-backup.txt"));

    const std::string replaced =
        t("Die Ergebnisse, Personencodes und Serien werden mit ihrem jetzigen Stand durch die der Sicherung vom ",
          "The results, person codes and series as they are now will be replaced by those of the backup of ");
    const std::string inStick = t(" im Ordner\n", " in the folder\n") + stick + t("\nersetzt.\n\n", "\n\n");
    const std::string restore = t("Die Sicherung wiederherstellen?", "Restore the backup?");
    user.will({clicks(yes), choosesPath(stick), readsWhole(small, asked, no)});
    runBackupDialog(nullptr, state);
    EXPECT_THAT(asked, AllOf(StartsWith(replaced), HasSubstr(inStick + folderLines(deep) + "\n\n"),
                             HasSubstr(t("im Programmordner aufbewahrt:\n", "kept first in the program folder:\n") +
                                       installation.folder() + "before-restore-results.tar\n"),
                             EndsWith("\n\n" + restore)));

    // Made by another installation: its record names the folders that it was taken from.
    const std::string record = base::readFile(stick + "/velmora-backup.txt");
    base::writeFile(stick + "/velmora-backup.txt", base::replace(record, deep, other));
    for (const QSize screen : {small, QSize(1920, 1080)}) {
        SCOPED_TRACE(screen.width());
        ASSERT_TRUE(useHomeScreenOfSize(screen));
        user.will({clicks(yes), choosesPath(stick), readsWhole(screen, asked, no)});
        runBackupDialog(nullptr, state);
        EXPECT_THAT(
            asked,
            AllOf(
                StartsWith(replaced), HasSubstr(inStick + folderLines(deep) + "\n\n"),
                HasSubstr(t("Die Personencodes dieser Sicherung stammen aus einem anderen Ordner:\n",
                            "The person codes of this backup were taken from another folder:\n") +
                          other + "/codes\n" +
                          t("Die Wiederherstellung legt sie in den Ordner\n", "The restore puts them in the folder\n") +
                          deep + "/codes"),
                EndsWith(t("aus einem anderen Ordner:\n", "from another folder:\n") + other + "/series\n" +
                         t("Die Wiederherstellung legt sie in den Ordner\n", "The restore puts them in the folder\n") +
                         deep + "/series\n\n" + restore)));
    }
    EXPECT_FALSE(installation.has("before-restore-results.tar")) << "nothing restored";
}

INSTANTIATE_TEST_SUITE_P(, BackupDialog, testing::Values("USA", "D"), [](const auto& info) { return info.param; });

TEST_F(DataDialogs, APictureListHoldsTheSelectionInListOrder) {
    for (const char* name : {"b.bmp", "A.BMP", "c.bmp", "d.png"})
        installation.writeBytes(std::string("bmp/own/") + name, "");
    user.will({choosesPath(installation.path("bmp/own")),
               [](Ui ui) {
                   ui.click("Save");
                   ui.select({2, 0});
                   ui.click("Save");
               },
               choosesPath(installation.path("own.lst"))});
    EXPECT_EQ(runPictureListDialog(nullptr, state), installation.path("own.lst"));
    EXPECT_EQ(installation.readBytes("own.lst"), "2 elements\r\nown\\A.BMP,n1,*\r\nown\\c.bmp,n2,*\r\n***");
    EXPECT_THAT(messages, ElementsAre("no picture selected"));
}

TEST_F(DataDialogs, APictureWhoseNameTheCodePageCannotHoldIsNamedAndTheListNotSaved) {
    for (const char* name : {"a.BMP", "Łódź.BMP", "Ørsted.BMP"})
        installation.writeBytes(std::string("bmp/own/") + name, "");
    // A quote would end the quoted name in the list.
    std::ofstream(installation.path("bmp/own/") + "q\"t.BMP");
    user.will({choosesPath(installation.path("bmp/own")),
               [](Ui ui) {
                   ui.select({0, 1, 2, 3});
                   ui.click("Save");
                   ui.select({0, 2});
                   ui.click("Save");
               },
               choosesPath(installation.path("own.lst"))});
    EXPECT_EQ(runPictureListDialog(nullptr, state), installation.path("own.lst"));
    EXPECT_THAT(messages,
                ElementsAre("The picture list is not saved. The suite's files cannot hold these characters of the "
                            "pictures' names: \" Ł ź. These pictures would be named wrongly in it:\n" +
                            installation.path("bmp/own/q\"t.BMP") + "\n" + installation.path("bmp/own/Łódź.BMP") +
                            "\nRename them, or leave them out of the selection."));
    // "Ø" is in the code page.
    EXPECT_EQ(installation.readBytes("own.lst"), "2 elements\r\nown\\a.BMP,n1,*\r\nown\\\x9drsted.BMP,n2,*\r\n***");
}

TEST_F(DataDialogs, FileListsAndTheLegend) {
    installation.writeLines("ll/USA/txtfiles.lst", {"TWELVE__.TXT", "THIRTEEN_.TXT", "ABC"});
    user.will({[](Ui ui) {
                   EXPECT_THAT(ui.rows(), ElementsAre("TWELVE__.TXT", "ABC"));
                   ui.press(Qt::Key_Return);
               },
               clicks("OK", "Cancel"), choosesPath(installation.path("legend.txt"))});
    EXPECT_EQ(chooseTextFile(nullptr, state), settings.textDir() + "TWELVE__.TXT");
    EXPECT_THAT(messages, ElementsAre(HasSubstr("long filename not allowed\r\nTHIRTEEN_.TXT")));
    EXPECT_EQ(chooseFile(nullptr, state, installation.path("codes")), std::nullopt);
    EXPECT_TRUE(WriteExerciseLegend(nullptr, state));
    EXPECT_THAT(installation.readLines("legend.txt").at(1), HasSubstr("Äpfel"));
}

/// The picture list dialog in each language, with a list that cannot be written where the user named it.
class PictureListDialog : public Training, public testing::WithParamInterface<const char*> {
protected:
    PictureListDialog() : Training(GetParam()) {
        assumeFinishedRun();
        translateStandardDialogs(state);
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
            installation.writeBytes(std::string("bmp/own/") + name, "");
        std::filesystem::remove_all(lists);
        base::createFolder(lists);
    }
    ~PictureListDialog() override {
        settings.languageCode = "USA";
        translateStandardDialogs(state);
    }

    bool german() const { return std::string(GetParam()) == "D"; }
    std::string t(const std::string& de, const std::string& en) const { return german() ? de : en; }

    /// The name typed key by key into the file chooser, shown at the folder.
    static DialogUser::Step types(const std::string& folder, const std::string& name) {
        return [=](Ui ui) {
            test::typesFileName(folder, name)(ui.widget());
            QApplication::processEvents();
        };
    }

    /// A name under which the list cannot be written, and why: as the user is told, and as the log has it.
    struct Refused {
        std::string typed;
        std::string cause;
        std::string logged;
    };

    /// Chooses two of the pictures and saves the list as `refused.typed`, which is refused; then, with the dialog still
    /// open and the pictures still chosen, saves it as `good`, after `between`.
    void savesOnSecondName(
        const Refused& refused, const std::string& good, const std::function<void()>& between = [] {}) {
        const std::string failed = lists + "/" + refused.typed;
        user.will({[&](Ui ui) { ui.choosePath(installation.path("bmp/own")); },
                   [&](Ui ui) {
                       ui.select({2, 0});
                       ui.click(state.texts[LanguageText::saveAs]);
                       EXPECT_THAT(messages, ElementsAre(t("Die Bilderliste ließ sich nicht speichern als\n" + failed +
                                                               "\n" + refused.cause +
                                                               "\nEs wurde nichts geschrieben. Die Auswahl bleibt: "
                                                               "Speichern Sie sie unter einem anderen Namen oder in "
                                                               "einem anderen Ordner.",
                                                           "The picture list could not be saved as\n" + failed + "\n" +
                                                               refused.cause +
                                                               "\nNothing has been written. The selection stays: save "
                                                               "it under another name or in another folder.")));
                       EXPECT_FALSE(base::fileExists(failed));
                       ASSERT_TRUE(ui.isOpen());
                       QStringList chosen;
                       for (const QListWidgetItem* item : ui.widget().findChild<QListWidget*>()->selectedItems())
                           chosen.push_back(item->text());
                       chosen.sort();
                       EXPECT_EQ(chosen, QStringList({"a.bmp", "c.bmp"}));
                       between();
                       ui.click(state.texts[LanguageText::saveAs]);
                   },
                   types(lists, refused.typed), types(lists, good)});
        EXPECT_EQ(runPictureListDialog(nullptr, state), lists + "/" + good);
        EXPECT_EQ(installation.readBytes("lists/" + good), "2 elements\r\nown\\a.bmp,n1,*\r\nown\\c.bmp,n2,*\r\n***");
        // In the window code page, as the main program writes it.
        EXPECT_THAT(base::decode(installation.readBytes("ii/errwin.dat"), base::ansiPage(state.codePage())),
                    EndsWith(",File " + failed + " could not be created (" + refused.logged + ")\n ENO0104\r\n"));
    }

    /// What a folder holds, hidden files too: no temporary file stays where a list could not be written.
    static std::vector<std::string> everyFile(const std::string& folder) {
        return base::listFiles(folder + "/", "*", base::HiddenNames::Listed);
    }

    const std::string lists = installation.path("lists");
    const std::string badPath = "All or part of the path is invalid.";
    DialogUser user;
};

TEST_P(PictureListDialog, ANameInAFolderThatIsNotThereIsRefusedAndTheDialogStays) {
    savesOnSecondName({"nonexist/p.lst", t("Der Ordner ist nicht vorhanden.", "The folder does not exist."), badPath},
                      "p.lst");
    EXPECT_THAT(everyFile(lists), ElementsAre("p.lst"));
}

TEST_P(PictureListDialog, EveryNameThatTheDriveTakesIsSavedAndALongerOneIsRefusedAndTheDialogStays) {
    // The drive takes a name of 255 bytes, though the list is first written whole under a longer temporary name.
    const std::string longest = std::string(251, 'n') + ".lst";
    savesOnSecondName({"n" + longest, t("Der Name ist zu lang.", "The name is too long."), badPath}, longest);
    EXPECT_THAT(everyFile(lists), ElementsAre(longest));
}

TEST_P(PictureListDialog, AFullDriveIsNamedAndTheListSavedThereOnceThereIsRoom) {
    test::SmallDrive drive(lists + "/full", 64 * 1024);
    if (!drive.mounted()) GTEST_SKIP() << "no drive of its own: " << drive.failure();
    drive.fill();
    savesOnSecondName({"full/p.lst", t("Der Datenträger ist voll.", "The drive is full."), "The disk is full."},
                      "full/p.lst", [&] { drive.empty(); });
    EXPECT_THAT(everyFile(lists + "/full"), ElementsAre("p.lst"));
}

TEST_P(PictureListDialog, AWriteProtectedDriveIsNamedAndTheListSavedElsewhere) {
    const std::string locked = lists + "/locked/";
    base::createFolder(locked);
    base::setFileFault([&](base::FileChange change, const std::string& path, std::int64_t&) {
        return change == base::FileChange::Open && path.starts_with(locked) ? EROFS : 0;
    });
    const auto unlocked = qScopeGuard([] { base::setFileFault({}); });
    savesOnSecondName({"locked/p.lst", t("Der Datenträger ist schreibgeschützt.", "The drive is write-protected."),
                       "The file could not be accessed."},
                      "p.lst");
    EXPECT_THAT(everyFile(locked), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, PictureListDialog, testing::Values("USA", "D"), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace hub
