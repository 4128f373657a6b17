#include <fstream>

#include "base/file.h"
#include "base/path.h"
#include "main/person/person.h"
#include "main/results/norms_booklet.h"
#include "main/runner/processes.h"
#include "main/tests/training.h"
#include "main/tools/own_tools.h"
#include "main/tools/table_tools.h"
#include "main/transfer/person_transfer.h"
#include "testing/held_file.h"

namespace hub {
namespace {

using namespace testing;

class Tools : public Training {
public:
    std::string parameters(int record) const {
        const formats::DbfRecord values =
            formats::DbfTable(installation.path("ii/_.DBF"), state.codePage()).record(record);
        std::string text;
        for (int field = 1; field <= 11; ++field) text += values.trimmed(field) + '|';
        return base::replace(base::replace(text, "\\", "/"), installation.folder(), "~/");
    }
};

TEST_F(Tools, AddOnLinesBecomeCommandsWithoutAShell) {
    settings.path(formats::Path::Programs) = "top dir/";
    state.vvorDirectory = "my settings/";
    const std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> cases{
        {"solitaire", "solitaire", {}},
        {"Notes,edit \"a b\" $HOME;x", "edit", {"a b", "$HOME;x"}},
        {"Viewer,6VIEWER.EXE /=", "top dir/6VIEWER.EXE", {"my settings/"}},
        {"Game,GAME.EXE fast /", "top dir/GAME.EXE", {"fast"}},
        {"Other,\\opt\\x level=2", "\\opt\\x", {"level=2", "my settings/"}}};
    for (const auto& [entry, program, arguments] : cases) {
        EXPECT_EQ(BuildAddOnCommand(state, {entry}).program, program);
        EXPECT_EQ(BuildAddOnCommand(state, {entry}).arguments, arguments);
    }
}

TEST_F(Tools, OnlyTheSuitesEditorIsToldTheFolderOfTheSettings) {
    // Working with a data folder, the suite's own editor prints into that folder's printouts: it is handed the folder
    // after the file, however the settings name it. Any other editor gets the file alone.
    installation.writeBytes("scribe", "");
    installation.writeBytes("elsewhere/scribe", "");
    const std::string report = installation.folder() + "group/results/r/JM1.REP";
    const std::string group = installation.folder() + "group/";
    const std::string handed = base::resolvePath(group);
    // The editor, what it gets with a file, and what it gets alone, for a new document: an empty path before the
    // folder.
    const std::vector<std::tuple<std::string, std::vector<std::string>, std::vector<std::string>>> cases{
        {"scribe", {report, handed}, {"", handed}},
        {"SCRIBE.EXE", {report, handed}, {"", handed}},
        {installation.folder() + "scribe", {report, handed}, {"", handed}},
        {"editor -w", {"-w", report}, {"-w"}},
        {installation.folder() + "elsewhere/scribe", {report}, {}}};
    state.vvorDirectory = group;
    for (const auto& [editor, withFile, alone] : cases) {
        settings.path(formats::Path::Editor) = editor;
        EXPECT_EQ(editorCommand(state, report).arguments, withFile) << editor;
        // An editor that a file's own tag names is treated alike.
        EXPECT_EQ(editorCommand(state, report, editor).arguments, withFile) << editor;
        EXPECT_EQ(editorAloneCommand(state).arguments, alone) << editor;
    }
    // Started without a data folder, the editor reads the settings of its working folder, as this program does.
    state.vvorDirectory.clear();
    settings.path(formats::Path::Editor) = "scribe";
    EXPECT_THAT(editorCommand(state, report).arguments, ElementsAre(report));
    EXPECT_THAT(editorAloneCommand(state).arguments, IsEmpty());
}

TEST_F(Tools, TableToolsGetTheirParametersAndTheCommandLineOfTheirVersion) {
    state.command = {.itemCaption = "&Tidy up..."};
    for (const int versions : {0, 0b111111}) {
        settings.toolFlags = base::Flags<formats::Tool>(versions);
        runCharter(state);
        EXPECT_EQ(parameters(1), "~/results/GW|~/dbf/NORMS.DBF|0|1|1|USA|~/results/R/|~/dbf/|0|||");
        start(RunBrowser(state, {.table = "T", .readOnly = false}).value());
        EXPECT_EQ(parameters(2), "T|-1|0|1|1|USA|0|1|~/dbf/|~/results/|NORMS.DBF|");
        deleteResultData(state);
        EXPECT_EQ(parameters(3), "~/results/|~/dbf/||||||||||");
        runIndications(state);
        EXPECT_EQ(parameters(1), "~/|~/ii/|0|1|1|USA|AL5*.DBF|~/series/|~/dbf/|~/results/R/||");
    }
    EXPECT_THAT(
        started(),
        ElementsAre("CHARTER.EXE|//|~/ii/", "BROWSER.EXE|//|~/ii/", "PORTER.EXE|K|~/ii/", "CHOOSER.EXE|I|~/ii/",
                    "6CHARTER.EXE|//|~/ii|-Lvfp6renu.dll", "6BROWSER.EXE|//|~/ii|-Lvfp6renu.dll",
                    "6PORTER.EXE|-Lvfp6renu.dll|K|~/ii|USA|Tidy up", "6CHOOSER.EXE|-Lvfp6renu.dll|I|~/ii|Tidy up"));

    installation.writeBytes("ii/R.DAT", "OK from an earlier time");
    EXPECT_FALSE(writeIndicationText(state, "out.txt"));
    willRun({leaves("OK\r\n")});
    EXPECT_TRUE(writeIndicationText(state, "Süd.txt"));
    EXPECT_THAT(parameters(1), HasSubstr("|0|S³d.txt|1|")) << "the ANSI byte of the umlaut";
}

TEST_F(Tools, TheTableToolsAreHandedADataFoldersReportsFolderAsItIsSpelt) {
    settings.toolFlags = base::Flags<formats::Tool>(0);
    base::createFolder(installation.path("group/results/r"));
    settings.path(formats::Path::Results) = installation.folder() + "group/results/";
    for (const std::string pattern : {"LPT1:", "*.REP"}) {
        settings.path(formats::Path::ReportTarget) = pattern;
        runCharter(state);
        EXPECT_THAT(parameters(1), HasSubstr("|~/group/results/r/|")) << pattern;
        runIndications(state);
        EXPECT_THAT(parameters(1), HasSubstr("|~/group/results/r/|")) << pattern;
    }
}

TEST_F(Tools, APersonsFilesInADataFolderAreNamedAsItsFoldersAreSpelt) {
    const std::string results = installation.folder() + "group/results/";
    for (const char* folder : {"r", "vv"}) base::createFolder(results + folder);
    settings.path(formats::Path::Results) = results;
    const PersonFiles files = PersonFiles::of(settings, "JM1");
    EXPECT_EQ(files.report, results + "r\\JM1.REP");
    EXPECT_EQ(files.folder, results + "vv\\JM1\\");
    // The installation's own folders, and those not made yet, keep their names.
    settings.path(formats::Path::Results) = installation.folder() + "results/";
    EXPECT_EQ(PersonFiles::of(settings, "JM1").report, installation.folder() + "results/R\\JM1.REP");
    settings.path(formats::Path::Results) = installation.folder() + "other/";
    EXPECT_EQ(PersonFiles::of(settings, "JM1").folder, installation.folder() + "other/VV\\JM1\\");
}

TEST_F(Tools, TheIndicationsGoNowhereThatTheWindowPageWouldNameOtherwise) {
    settings.toolFlags = base::Flags<formats::Tool>(0b111111);
    installation.writeBytes("ii/_.DBF", "");
    // "ı" passes the save dialog, which knows only the DOS page; the folder is chosen by clicking.
    const std::string path = installation.folder() + "Łódź/Yıldız.txt";
    willRun({leaves("OK\r\n")});
    EXPECT_FALSE(writeIndicationText(state, path));
    EXPECT_THAT(messages, ElementsAre("The suite's files cannot hold these characters of the path: Ł ź ı\n" + path +
                                      "\nPlease choose a path without them."));
    EXPECT_THAT(started(), IsEmpty());
    EXPECT_EQ(installation.readBytes("ii/_.DBF"), "");
}

TEST_F(Tools, NoneStartsWithAParameterTableOfTheWrongShape) {
    installation.writeBytes("ii/_.DBF", formats::buildDbfTable({{"P", 'C', 5}}, {{"a"}}, state.codePage()));
    runCharter(state);
    EXPECT_THAT(messages, ElementsAre(StartsWith("MAIN:error recordlength:"), "MAIN:Charter could not start"));
    EXPECT_THAT(commands, IsEmpty());
}

TEST_F(Tools, SideResultsAreShownOnlyWhenThePersonHasThem) {
    StartServiceViewer(state, "LAB");
    EXPECT_THAT(messages, ElementsAre(state.texts[MenuText::noValues]));
    installation.writeBytes("results/VV/xy/LAB.DAT", "");
    StartServiceViewer(state, "LAB");
    EXPECT_THAT(started(), ElementsAre("6ADMIN.EXE|-2LAB ~/"));
}

TEST_F(Tools, WhatThePathToolChangesIsNotOverwritten) {
    willRun({[&] {
        installation.settings().path(formats::Path::Bitmaps) = "/pictures/";
        installation.saveSettings();
    }});
    runPathSetup(state);
    endSession(session);
    EXPECT_EQ(savedSettings().path(formats::Path::Bitmaps), "/pictures/");
}

TEST_F(Tools, ANewPersonWhoseCodeIsAPathIsRefused) {
    willRun({[&] { installation.writeLines("ii/P.DAT", {"Eve", "1,2", "\"\",\"..\\..\""}); }});
    enterNewPerson(state);
    EXPECT_THAT(messages, SizeIs(1));
    EXPECT_EQ(state.person.code, "xy");
    EXPECT_EQ(installation.readLines("ii/P.DAT").back(), "\"xy\"");
}

TEST_F(Tools, ANewPersonWhoseFileCannotBeReadLeavesThePersonChosenBeforeAndTheProgramRunning) {
    const std::string file = installation.folder() + "ii/P.DAT";
    const std::string english = "The person entry left no readable data of the new person in:\n" +
                                base::resolvePath(file) + "\n\nThe person chosen before stays chosen.";
    for (const auto& [left, line] : std::vector<std::pair<std::string, std::string>>{
             {"Eve\r\n", "MAIN:input past end\n"}, {"", "MAIN:input past end\n"}, {"-", "File "}}) {
        SCOPED_TRACE(left);
        willRun({[&] {
            if (left == "-")
                base::removeFile(file);
            else
                installation.writeBytes("ii/P.DAT", left);
        }});
        messages.clear();
        enterNewPerson(state);
        ASSERT_THAT(messages, SizeIs(2));
        EXPECT_THAT(messages[0], StartsWith(line));
        EXPECT_EQ(messages[1], english);
        EXPECT_EQ(state.person.code, "xy");
        EXPECT_EQ(installation.readLines("ii/P.DAT").back(), "\"xy\"");
        EXPECT_THAT(installation.errorLog(), Contains(HasSubstr(line.substr(0, line.size() - 1))));
    }
    settings.languageCode = "D";
    willRun({[&] { installation.writeBytes("ii/P.DAT", "Eve"); }});
    messages.clear();
    enterNewPerson(state);
    EXPECT_THAT(messages, ElementsAre(_, HasSubstr("Die zuvor gewählte Person bleibt gewählt.")));
}

TEST_F(Tools, TheNormsBookletListsEveryAlternative) {
    state.menu.exerciseCount = 12;
    state.exerciseNames.resize(12);
    state.exerciseNames.emplace_back("Zwölf");
    installation.writeBytes(
        "dbf/AL5USA.DBF", formats::buildAlternativesTable({{.name = "One", .code = 101}, {.name = "Two", .code = 1203}},
                                                          state.codePage()));
    ASSERT_TRUE(writeNormsBooklet(state, installation.path("NORMS.txt")));
    const auto lines = installation.readLines("NORMS.txt");
    EXPECT_THAT(lines, IsSupersetOf(std::vector<Matcher<std::string>>{
                           "VELMORA, Booklet of Norms", "as at 03.02.2025", "01 Apples", "12 Zwölf",
                           StartsWith("01 Apples One"), StartsWith("12  Zwölf Two")}));
    EXPECT_EQ(std::ranges::count(lines, state.texts[MenuText::noNorms]), 2);
    EXPECT_FALSE(writeNormsBooklet(state, installation.folder() + "nowhere/NORMS.txt"));
    EXPECT_THAT(messages, ElementsAre("error number 2"));
}

class Transfer : public Tools {
public:
    Transfer() {
        installation.writeBytes("series/PS/K12", "series");
        installation.writeBytes("results/VV/K12/7", "history");
        installation.writeBytes("results/VV/K12/LAB.DAT", "mazes");
        base::createFolder(stick);
    }

    const std::string stick = installation.folder() + "stick/";
    const Progress progress = [](const std::string&) {};
};

TEST_F(Transfer, TakesAPersonsFilesOutAndBringsThemBackUnderAnotherCode) {
    exportPerson(state, "K12", stick, progress);
    EXPECT_EQ(parameters(3), "~/results/|~/dbf/|~/stick/|6911|Eva Groß|70|2|55|K12|K12||");
    EXPECT_THAT(installation.readLines("stick/K12.EXP"),
                ElementsAre(EndsWith("K12\\code\\K12"), EndsWith("K12\\PS\\K12"), "No personal report found",
                            AllOf(HasSubstr("K12\\*.* "), EndsWith("K12\\vv")), "ASCII-files completed "));
    EXPECT_THAT(exportedCodes(stick), ElementsAre("K12"));
    EXPECT_THAT(exportedCodes(installation.folder()), IsEmpty());

    EXPECT_EQ(importCode(" AB 1/Ä# "), "AB_1__#");
    importPerson(state, "K12", "AB_1", stick, progress);
    EXPECT_TRUE(ReadPersonCodeFile(state, "AB_1"));
    EXPECT_EQ(state.person.name, "Eva Groß");
    EXPECT_EQ(installation.readBytes("series/PS/AB_1") + installation.readBytes("results/VV/AB_1/7") +
                  installation.readBytes("results/VV/AB_1/LAB.DAT"),
              "serieshistorymazes");
    EXPECT_THAT(installation.readLines("stick/K12.IMP").at(2), StartsWith("no personal report foundCOPY "));
    EXPECT_THAT(started(), ElementsAre("PORTER.EXE|E|~/ii/", "PORTER.EXE|I|~/ii/"));
    EXPECT_THAT(messages,
                ElementsAre("ASCII-files completed ", "ASCII-files completed \n\nThe person now has the code AB_1."));
    settings.languageCode = "D";
    importPerson(state, "K12", "AB_2", stick, progress);
    EXPECT_EQ(messages.back(), "ASCII-files completed \n\nDie Person hat nun den Code AB_2.");
    importPerson(state, "K12", "K12", stick, progress);
    EXPECT_EQ(messages.back(), "ASCII-files completed ") << "under its own code";
}

TEST_F(Transfer, AnImportUnderACodeWhoseFilesAreStillThereIsRefusedAndWritesNothing) {
    exportPerson(state, "K12", stick, progress);
    installation.writeBytes("results/R/LS01.REP", "REPORT OF AN EARLIER LS01");
    messages.clear();
    importPerson(state, "K12", "LS01", stick, progress);
    EXPECT_THAT(messages, ElementsAre("No person has the code LS01, but its files are still there:\n" +
                                      installation.path("results/R/LS01.REP") + "\nPlease choose another code."));
    EXPECT_EQ(installation.readBytes("results/R/LS01.REP"), "REPORT OF AN EARLIER LS01");
    for (const char* file : {"codes/LS01", "series/PS/LS01", "results/VV/LS01"}) EXPECT_FALSE(installation.has(file));
    EXPECT_THAT(started(), ElementsAre("PORTER.EXE|E|~/ii/")) << "nor are the table rows taken";
}

// The export's files are named after the person in the folder that the user chose: a folder of any name that the
// drive takes gets them whole, and one that the drive refuses is not found, the main program going on.
TEST_F(Transfer, GoesIntoAFolderOfAnyNameThatTheDriveTakesAndNamesALongerOneAsNotFound) {
    for (const size_t length : {236u, 255u, 256u, 300u}) {
        SCOPED_TRACE(length);
        const std::string folder = installation.folder() + std::string(length, 'x') + "/";
        const bool taken = length <= 255;
        if (taken) base::createFolder(folder);
        messages.clear();
        exportPerson(state, "K12", folder, progress);
        EXPECT_THAT(messages, ElementsAre(taken ? "ASCII-files completed " : "Path not found"));
        if (taken) {
            EXPECT_THAT(exportedCodes(folder), ElementsAre("K12"));
        }
    }
}

TEST_F(Transfer, AFailedCopyIsNeverReportedAsDone) {
    base::createFolder(stick + "K12/PS/K12/in the way");
    exportPerson(state, "K12", stick, progress);
    EXPECT_THAT(messages, ElementsAre(StartsWith("MAIN:CopyFile Error"), "1 file(s) NOT copied "));
    settings.languageCode = "D";
    exportPerson(state, "K12", stick, progress);
    EXPECT_EQ(messages.back(), "1 Datei(en) NICHT kopiert ");
    settings.languageCode = "USA";
    // Named in the log, as in the messages.
    const auto series = [](const char* start) { return AllOf(StartsWith(start), EndsWith("/stick/K12\\PS\\K12")); };
    EXPECT_THAT(installation.readLines("stick/K12.EXP"),
                AllOf(Not(Contains(AllOf(HasSubstr("COPY "), HasSubstr("PS\\K12")))), Contains(series("NOT COPIED ")),
                      Contains(series("NICHT KOPIERT "))));
    EXPECT_THAT(installation.readBytes("stick/K12.EXP"), Not(HasSubstr("completed")));
    EXPECT_THAT(installation.errorLog(), Not(IsEmpty()));

    messages.clear();
    exportPerson(state, "K12", stick + "gone/", progress);
    importPerson(state, "..", "X", stick, progress);
    EXPECT_THAT(messages, ElementsAre("Path not found", HasSubstr("invalid person code")));
}

TEST_F(Transfer, NamesThatWouldLeadOutOfThePersonsFolderAreLeftOutAndNamed) {
    exportPerson(state, "K12", stick, progress);
    // Names as another system may leave them; here a backslash is a letter like any other.
    for (const char* name : {"..\\..\\codes\\HACK", "a\\b"})
        std::ofstream(installation.path("stick/K12/VV/") + name) << "not a history";
    installation.writeBytes("stick/codes/HACK", "would be copied into the person codes");
    messages.clear();
    importPerson(state, "K12", "AB_1", stick, progress);
    const std::string leftOut = "These files of " + stick +
                                "K12\\VV\\ have not been copied, since their names are not plain file "
                                "names:\n..\\..\\codes\\HACK\na\\b";
    EXPECT_THAT(messages, ElementsAre("ASCII-files completed \n\nThe person now has the code AB_1.\n\n" + leftOut));
    // The log lists them too, each on a line of its own.
    EXPECT_THAT(installation.readBytes("stick/K12.IMP"),
                HasSubstr("\r\n" + base::encode(base::replace(leftOut, "\n", "\r\n"), state.codePage()) +
                          "\r\nASCII-files completed "));
    EXPECT_THAT(base::listFiles(installation.path("results/VV/AB_1")), ElementsAre("7", "LAB.DAT"));
    EXPECT_FALSE(installation.has("results/codes/HACK"));
    EXPECT_FALSE(installation.has("codes/HACK"));
    EXPECT_THAT(installation.readBytes("stick/K12.IMP"), EndsWith("ASCII-files completed "));

    settings.languageCode = "D";
    importPerson(state, "K12", "AB_2", stick, progress);
    EXPECT_THAT(messages.back(), HasSubstr("\n\nDiese Dateien aus " + stick +
                                           "K12\\VV\\ wurden nicht kopiert, weil ihre Namen keine einfachen "
                                           "Dateinamen sind:\n..\\..\\codes\\HACK\na\\b"));
}

TEST_F(Transfer, ALogThatAnotherProgramHoldsIsLeftAsItIsAndSaidSo) {
    exportPerson(state, "K12", stick, progress);
    const std::string log = installation.readBytes("stick/K12.EXP");
    messages.clear();
    {
        const test::HeldFile held(installation.path("stick/K12.EXP"), test::Hold::Records);
        exportPerson(state, "K12", stick, progress);
    }
    EXPECT_THAT(messages, ElementsAre(AllOf(StartsWith("MAIN:file open error: " + stick + "K12.EXP"),
                                            HasSubstr("error number 16: Device or resource busy"))));
    EXPECT_EQ(installation.readBytes("stick/K12.EXP"), log);
}

TEST_F(Transfer, AFolderThatTheCodePageCannotHoldIsNamedAndLeftUntouched) {
    for (const auto& [name, lacking] :
         std::vector<std::pair<std::string, std::string>>{{"Łódź/", "Ł ź"}, {"Kasse € Süd/", "€"}}) {
        const std::string folder = installation.folder() + name;
        base::createFolder(folder);
        messages.clear();
        exportPerson(state, "K12", folder, progress);
        importPerson(state, "K12", "K13", folder, progress);
        const std::string told = "The suite's files cannot hold these characters of the path: " + lacking + "\n" +
                                 folder + "\nPlease choose a path without them.";
        EXPECT_THAT(messages, ElementsAre(told, told)) << name;
        EXPECT_THAT(base::listFiles(folder), IsEmpty()) << name;
        EXPECT_THAT(base::listFolders(folder), IsEmpty()) << name;
    }
    EXPECT_THAT(started(), IsEmpty());
    EXPECT_FALSE(base::fileExists(installation.path("codes/K13")));
    EXPECT_THAT(installation.errorLog(), IsEmpty());

    settings.languageCode = "D";
    exportPerson(state, "K12", installation.folder() + "Łódź/", progress);
    EXPECT_THAT(messages.back(), StartsWith("Die Dateien des Programms können diese Zeichen des Pfads nicht "
                                            "aufnehmen: Ł ź\n"));
}

}  // namespace
}  // namespace hub
