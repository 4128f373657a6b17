#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <tuple>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/vvor.h"
#include "platform/qt/application.h"
#include "testing/installation.h"
#include "testing/message_boxes.h"
#include "testing/random_widgets.h"
#include "testing/scratch_folder.h"
#include "tools/dirsetup/setup.h"
#include "tools/dirsetup/windows.h"

namespace dirsetup {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace fs = std::filesystem;

TEST(CommandLine, TheFolderBeforeTheLanguageIsTheSourceAndOnlyDMeansGerman) {
    struct Case {
        std::string line;
        std::string source;
        std::optional<bool> german;
    };
    for (const Case& c : std::vector<Case>{{"/x/TRAIN L=D", "/x/TRAIN", true},
                                           {"/x/TRAIN L=USA", "/x/TRAIN", false},
                                           {"/x/TRAIN/ L=D", "/x/TRAIN", true},
                                           {"/x/TRAIN L=DE", "/x/TRAIN", false},
                                           {"/x/My Data l=d", "/x/My Data", true},
                                           {"/x/TRAIN", "/x/TRAIN", std::nullopt},
                                           {"", "/work here", std::nullopt},
                                           {".\\ L=USA", "/work here", false},
                                           {"sub L=D", "/work here/sub", true}}) {
        const StartPaths start = readCommandLine(c.line, "/work here");
        EXPECT_EQ(start.source, c.source) << c.line;
        EXPECT_EQ(start.target, c.source + "/A") << c.line;
        EXPECT_EQ(start.german, c.german) << c.line;
    }
}

TEST(ShortenPath, NewNamesLoseTheirBlanksAndAreCutToEightButExistingOnesStay) {
    test::ScratchFolder scratch;  // its own name has blanks and an umlaut
    const std::string base = scratch.path().string();
    EXPECT_EQ(shortenPath(base + "/Ein langer Name/B"), base + "/Einlange/B");
    EXPECT_EQ(shortenPath(base + "/datei.txt123/"), base + "/datei.txt123");
    EXPECT_EQ(shortenPath(" " + base + "//Kurse Daten\\Neue Gruppe "), base + "/KurseDat/NeueGrup");
    base::createFolder(base + "/Alte Gruppe mit Namen");
    EXPECT_EQ(shortenPath(base + "/Alte Gruppe mit Namen/neu"), base + "/Alte Gruppe mit Namen/neu");
}

TEST(ShortenPath, AnExistingNameTypedInAnotherCaseIsSpeltAsOnTheDrive) {
    test::ScratchFolder scratch;
    const std::string base = scratch.path().string();
    base::createFolder(base + "/Gruppe/Alt");
    base::writeFile(base + "/Gruppe/Liste.txt", "");
    for (const auto& [typed, made] : std::vector<std::pair<std::string, std::string>>{
             {base + "/GRUPPE ", base + "/Gruppe"},
             {base + "/gruppe/", base + "/Gruppe"},
             {base + "/GRUPPE/aLT", base + "/Gruppe/Alt"},
             {base + "\\gruppe\\Neue Gruppe", base + "/Gruppe/NeueGrup"},
             {base + "/GRUPPE /x/../ALT", base + "/Gruppe/Alt"},
             {base + "/gruppe/LISTE.TXT/neu", base + "/Gruppe/Liste.txt/neu"},
         }) {
        EXPECT_EQ(shortenPath(typed), made) << typed;
    }
    EXPECT_EQ(hostSpelling(base + "/gruppe/LISTE.TXT"), base + "/Gruppe/Liste.txt");
    EXPECT_EQ(hostSpelling(base + "/GRUPPE/Neue Gruppe/"), base + "/Gruppe/Neue Gruppe") << "new names stay whole";
    // Only a lost blank or letter is a shortening, not another case.
    EXPECT_FALSE(isShortened(base + "/GRUPPE/aLT"));
    EXPECT_FALSE(isShortened(base + "/gruppe/neu"));
    EXPECT_TRUE(isShortened(base + "/gruppe/Neue Gruppe"));
}

TEST(ShortenPath, ANameIsCutByLettersNeverInsideOne) {
    test::ScratchFolder scratch;
    const std::string base = scratch.path().string();
    // Two-byte letters at the cut and before it, a three-byte letter, and eight letters that stay whole.
    for (const auto& [typed, made] : std::vector<std::pair<std::string, std::string>>{{"Gruppe Süd lang", "GruppeSü"},
                                                                                      {"Große Straße", "GroßeStr"},
                                                                                      {"Gruppe ß Nord", "GruppeßN"},
                                                                                      {"Ḃḃ Ḃḃ Ḃḃ Ḃḃ Ḃḃ", "ḂḃḂḃḂḃḂḃ"},
                                                                                      {"Süd Süd", "SüdSüd"}}) {
        EXPECT_EQ(shortenPath(base + "/" + typed), base + "/" + made) << typed;
    }
}

TEST(ShortenPath, OnlyALostBlankOrLetterIsAShortening) {
    test::ScratchFolder scratch;
    const std::string base = scratch.path().string();
    base::createFolder(base + "/Alte Gruppe mit Namen");
    for (const auto& [typed, shortened] : std::vector<std::pair<std::string, bool>>{
             {base + "/GrŁodz", false},
             {base + "/Gruppe/", false},
             {base + "\\Gruppe\\A", false},
             {base + "//x/../Gruppe", false},
             {" " + base + "//x/../Gruppe ", true},
             {base + "/Trail ", true},
             {base + "/datei.txt123", false},
             {base + "/Alte Gruppe mit Namen/neu", false},
             {"Gruppe", false},
             {base + "/Neue Gruppe", true},
             {base + "/A B", true},
             {base + "/Gruppe12345", true},
         }) {
        EXPECT_EQ(isShortened(typed), shortened) << typed;
    }
}

TEST(ShortenPath, OneFolderSpeltTwoWaysIsTheSameFolder) {
    test::ScratchFolder scratch;
    const std::string base = scratch.path().string();
    base::createFolder(base + "/Train");
    EXPECT_TRUE(sameFolder(base + "/Train", base + "/Train/"));
    EXPECT_TRUE(sameFolder(base + "/Train", base + "/x/../Train"));
    EXPECT_TRUE(sameFolder(base + "/Train", base + "/./TRAIN"));
    EXPECT_FALSE(sameFolder(base + "/Train", base + "/Train/A"));
}

std::vector<std::string> settingsLines(const std::string& programs) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 41; ++i) lines.push_back("line " + std::to_string(i));
    const std::vector<std::string> paths{programs,    "ll\\",     "series\\", "results\\",     "dbf\\",
                                         "vec\\",     "bmp\\",    "wav\\",    "codes\\",       "ii\\",
                                         "NORMS.DBF", "AL5*.DBF", "scribe",   "results\\R\\*", ""};
    for (size_t i = 0; i < paths.size(); ++i) lines[9 + i] = paths[i];
    lines[24] = "D";
    return lines;
}

TEST(Paths, ShippedRelativeLinesPointIntoTheSourceAndNoQuestionComes) {
    const Tree tree("/new/A");
    const PathStep step = planPaths(settingsLines(".\\"), "/inst", tree, textsFor(true));
    EXPECT_FALSE(step.ask);
    EXPECT_EQ(step.paths[0], "/inst/");
    EXPECT_EQ(step.paths[1], "/inst/ll\\");
    EXPECT_EQ(step.paths[8], "/inst/codes\\");
    EXPECT_EQ(step.paths[3], "/new/A/results/");
    EXPECT_EQ(step.paths[9], "/new/A/ii/");
    EXPECT_EQ(step.paths[13], "/new/A/results/r/*") << "spelt as the folder that the tree makes";
    EXPECT_EQ(step.paths[10], "NORMS.DBF") << "the table names and the editor stay";
    EXPECT_EQ(step.paths[12], "scribe");
    EXPECT_THAT(step.listed, ElementsAre("", "Resultatepfad: /new/A/results/", "Ini-Pfad:      /new/A/ii/",
                                         "Outport:       /new/A/results/r/*", "", "EXE Pfad:      /inst/"));
    const std::vector<std::string> written = withPaths(settingsLines(".\\"), step, base::CodePage::Oem850);
    ASSERT_EQ(written.size(), 41u);
    EXPECT_EQ(written[8], "line 9");
    EXPECT_EQ(written[9], "/inst/");
    EXPECT_EQ(written[24], "D") << "the language stays";
    EXPECT_EQ(written[40], "line 41");
}

TEST(Paths, AnotherProgramFolderIsRewrittenOnlyAfterYes) {
    const Tree tree("/new/A");
    std::vector<std::string> lines = settingsLines("/old/Velmora/");
    lines[10] = "/OLD/velmora/ll\\";
    lines[13] = "/data/x/old/VELMORA/dbf\\";
    lines[14] = "/old/Velmora/vec\\/old/velmora/";
    PathStep step = planPaths(lines, "/Inst", tree, textsFor(false));
    ASSERT_TRUE(step.ask);
    EXPECT_EQ(step.question,
              "Your Source path: /Inst/\nEXE-Path of VVOR: /old/Velmora/\n\n"
              "Rewrite remaining path definitions in VVOR to Source path?")
        << "the folders as they are spelt";
    EXPECT_EQ(step.paths[1], "/OLD/velmora/ll\\") << "a No keeps them as copied";
    rewriteRemaining(step);
    // Found in any letter case, and the rest of each line kept as it is: a host path in capitals would name a folder
    // that is not there.
    EXPECT_EQ(step.paths[0], "/Inst/");
    EXPECT_EQ(step.paths[1], "/Inst/ll\\");
    EXPECT_EQ(step.paths[4], "/data/x/Inst/dbf\\") << "also in the middle of a line";
    EXPECT_EQ(step.paths[5], "/Inst/vec\\/Inst/") << "every time";
    EXPECT_EQ(step.paths[3], "/new/A/results/") << "the results line keeps its new value";
    EXPECT_EQ(step.paths[12], "scribe") << "line 12 is never rewritten";
}

/// An installation to copy from.
struct Source {
    test::ScratchFolder folder;
    std::string path = folder.path().string() + "/inst";
    Source() {
        std::string vvor;
        for (const std::string& line : settingsLines(".\\")) vvor += line + "\r\n";
        folder.write("inst/VVOR", vvor);
        folder.write("inst/VVOR.OK", vvor);
        folder.write("inst/ii/GXX", "codes");
        folder.write("inst/ii/admin", "menu");
        for (const char* table : {"gw", "ew", "sw"}) folder.write("inst/dbf/" + std::string(table) + ".ler", table);
    }
    std::string target() const { return folder.path().string() + "/Group/A"; }
};

/// Runs the work without a window, answering the question with `yes`.
struct Recorder {
    std::vector<std::string> lines;
    std::vector<std::string> messages;
    int asked = 0;
    bool ended = false;
    TreeSetup::Screen screen(bool yes = false) {
        return {.list = [this](const std::string& line) { lines.push_back(line); },
                .ask =
                    [this, yes](const std::string&) {
                        ++asked;
                        return yes;
                    },
                .stop = [this](const std::string& message) { messages.push_back(message); },
                .end =
                    [this](const std::string& message) {
                        ended = true;
                        messages.push_back(message);
                    }};
    }
};

void runAll(TreeSetup& run) {
    while (run.step()) {
    }
}

TEST(Work, MakesTheTreeCopiesTheFilesAndPointsBothSettingsFilesAtIt) {
    Source source;
    source.folder.write("inst/results/IntakeJ.dbf", "journal");
    // A run that the installation has still to store, its result, and what waits there for its tables and files: the
    // new folder's first start would store them a second time, and nothing there is its own run.
    const char* waiting[] = {"R.DAT",       "R.DAT.run",       "R.DAT.done",     "R.DAT.run2",
                             "R.DAT.done2", "results.waiting", "REPORTS.waiting"};
    for (const char* name : waiting) source.folder.write("inst/ii/" + std::string(name), "the installation's");
    Recorder recorder;
    TreeSetup run(source.path, source.target(), textsFor(false), recorder.screen());
    runAll(run);
    EXPECT_TRUE(recorder.messages.empty()) << recorder.messages.front();
    const std::string target = source.target();
    for (const char* name : waiting) EXPECT_FALSE(base::fileExists(target + "/ii/" + name)) << name;
    for (const char* folder : {"", "/ll", "/results/v", "/results/vv", "/results/r", "/results/b", "/bmp/KS", "/bmp/W",
                               "/wav", "/codes", "/ii", "/vok"})
        EXPECT_TRUE(base::folderExists(target + folder)) << folder;
    EXPECT_EQ(base::readFile(target + "/ii/GXX"), "codes");
    EXPECT_EQ(base::readFile(target + "/ii/admin"), "menu");
    EXPECT_EQ(base::readFile(target + "/results/gw.dbf"), "gw");
    EXPECT_EQ(base::readFile(target + "/results/sw.dbf"), "sw");
    EXPECT_EQ(base::readFile(target + "/results/IntakeJ.dbf"), "journal");
    const std::vector<std::string> vvor = base::splitLines(base::readFile(target + "/VVOR"));
    // The directory lines are in the language's code page.
    const auto oem = [](const std::string& text) { return base::encode(text, base::CodePage::Oem850); };
    EXPECT_EQ(vvor[9], oem(source.path + "/"));
    EXPECT_EQ(vvor[12], oem(target + "/results/"));
    EXPECT_EQ(vvor[18], oem(target + "/ii/"));
    EXPECT_EQ(vvor[24], "D");
    EXPECT_EQ(base::readFile(target + "/VVOR.OK"), base::readFile(target + "/VVOR"));
    EXPECT_THAT(base::readFile(source.path + "/VVOR"), HasSubstr("results\\\r\n")) << "the source is not changed";
    EXPECT_EQ(recorder.asked, 0);
    EXPECT_EQ(recorder.lines.front(), "making directories...");
    EXPECT_THAT(recorder.lines, Contains(source.path + "/ii/GXX     " + target + "/ii/GXX"));
    EXPECT_THAT(recorder.lines, Contains(source.path + "/dbf/ew.ler     " + target + "/results/ew.dbf"));
    EXPECT_EQ(recorder.lines.back(), "done");
}

TEST(Work, ASecondRunCreatesNothingAndKeepsTheResultsAlreadyThere) {
    Source source;
    {
        Recorder first;
        TreeSetup run(source.path, source.target(), textsFor(true), first.screen());
        runAll(run);
    }
    base::writeFile(source.target() + "/results/gw.dbf", "results of a year");
    source.folder.write("inst/results/IntakeJ.dbf", "journal");
    base::writeFile(source.target() + "/results/IntakeJ.dbf", "the group's journal");
    Recorder second;
    TreeSetup run(source.path, source.target(), textsFor(true), second.screen());
    runAll(run);
    EXPECT_EQ(base::readFile(source.target() + "/results/gw.dbf"), "results of a year");
    EXPECT_EQ(base::readFile(source.target() + "/results/IntakeJ.dbf"), "the group's journal");
    EXPECT_THAT(second.lines, Contains("vorhanden, bleibt: " + source.target() + "/results/gw.dbf"));
    EXPECT_EQ(base::readFile(source.target() + "/results/ew.dbf"), "ew");
    for (const std::string& line : second.lines) EXPECT_FALSE(line == source.target() + "/ll") << "made again";
    EXPECT_EQ(second.lines.back(), "Erledigt");
}

// Another program that puts a file into the new folder after the run looked and before it copies one there: the
// file stays, and the run says it is kept, as if it had been there from the start.
TEST(Work, AFileThatCameInTheMeantimeIsKept) {
    Source source;
    const std::string target = source.target();
    std::vector<std::string> theirs;
    base::setFileFault([&](base::FileChange change, const std::string& path, std::int64_t&) {
        for (const char* name : {"/ii/GXX", "/results/gw.dbf"}) {
            if (change == base::FileChange::Rename && path == target + name &&
                std::ranges::find(theirs, path) == theirs.end()) {
                theirs.push_back(path);
                base::File(path, base::File::Mode::Create).write(0, "theirs");
            }
        }
        return 0;
    });
    Recorder recorder;
    TreeSetup run(source.path, target, textsFor(false), recorder.screen());
    runAll(run);
    base::setFileFault({});
    ASSERT_TRUE(recorder.messages.empty()) << recorder.messages.front();
    EXPECT_EQ(theirs.size(), 2u);
    EXPECT_EQ(base::readFile(target + "/ii/GXX"), "theirs");
    EXPECT_EQ(base::readFile(target + "/results/gw.dbf"), "theirs");
    EXPECT_EQ(base::readFile(target + "/ii/admin"), "menu");
    EXPECT_THAT(recorder.lines, Contains("kept: " + target + "/ii/GXX"));
    EXPECT_THAT(recorder.lines, Contains("kept: " + target + "/results/gw.dbf"));
    EXPECT_THAT(recorder.lines, Not(Contains(source.path + "/ii/GXX     " + target + "/ii/GXX")));
    EXPECT_EQ(recorder.lines.back(), "done");
}

TEST(Work, ASecondRunKeepsTheFoldersSettingsAndExchangeFilesAndPointsTheSettingsAtTheTree) {
    Source source;
    source.folder.write("inst/ii/MEIN", "the installation's zeros");
    const std::string target = source.target();
    {
        Recorder first;
        TreeSetup run(source.path, target, textsFor(true), first.screen());
        runAll(run);
    }
    // The group's survey counts and settings; its folder was moved, so its directory lines name the old place.
    base::writeFile(target + "/ii/MEIN", "the group's counts");
    base::writeFile(target + "/ii/GXX", "the group's codes");
    source.folder.write("inst/ii/NEU", "new in the installation");
    std::vector<std::string> own = base::splitLines(base::readFile(target + "/VVOR"));
    own.pop_back();
    own[1] = "the group's flags";
    own[12] = "/old place/results/";
    own[18] = "/old place/ii/";
    own[22] = "/old place/results/r/*";
    own[24] = "USA";
    const auto write = [](const std::string& path, const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\r\n";
        base::writeFile(path, bytes);
    };
    write(target + "/VVOR", own);
    std::vector<std::string> ownOk = own;
    ownOk[0] = "the group's first line";
    write(target + "/VVOR.OK", ownOk);

    Recorder second;
    TreeSetup run(source.path, target, textsFor(true), second.screen());
    runAll(run);
    ASSERT_TRUE(second.messages.empty()) << second.messages.front();
    EXPECT_EQ(base::readFile(target + "/ii/MEIN"), "the group's counts");
    EXPECT_EQ(base::readFile(target + "/ii/GXX"), "the group's codes");
    EXPECT_EQ(base::readFile(target + "/ii/NEU"), "new in the installation") << "what the folder lacks is copied";
    // The directory lines as a new folder gets them, in the code page of the group's language; the rest its own.
    std::vector<std::string> expected = own;
    const auto stored = [](const std::string& path) { return base::encode(path, base::oemPage("USA")); };
    expected[9] = stored(source.path + "/");
    expected[12] = stored(target + "/results/");
    expected[18] = stored(target + "/ii/");
    expected[22] = stored(target + "/results/r/*");
    std::vector<std::string> expectedOk = expected;
    expectedOk[0] = ownOk[0];
    expected.push_back("");
    expectedOk.push_back("");
    EXPECT_EQ(base::splitLines(base::readFile(target + "/VVOR")), expected);
    EXPECT_EQ(base::splitLines(base::readFile(target + "/VVOR.OK")), expectedOk);
    EXPECT_EQ(second.asked, 0);
    const std::string kept = "vorhanden, bleibt: ";
    for (const char* file : {"/VVOR", "/VVOR.OK", "/ii/MEIN", "/ii/GXX", "/results/gw.dbf"})
        EXPECT_THAT(second.lines, Contains(kept + target + file)) << file;
    for (const std::string& line : second.lines) {
        EXPECT_FALSE(line.ends_with(target + "/ii/MEIN") && !line.starts_with(kept)) << line;
        EXPECT_FALSE(line.ends_with(target + "/VVOR") && !line.starts_with(kept)) << line;
    }
    EXPECT_THAT(second.lines, Contains(source.path + "/ii/NEU     " + target + "/ii/NEU"));
    EXPECT_EQ(second.lines.back(), "Erledigt");
}

TEST(Work, AMissingFileOrAFolderThatCannotBeMadeStopsTheRun) {
    Source source;
    base::removeFile(source.path + "/VVOR.OK");
    Recorder recorder;
    TreeSetup run(source.path, source.target(), textsFor(false), recorder.screen());
    runAll(run);
    ASSERT_THAT(recorder.messages, ElementsAre("error copying\n" + source.path + "/VVOR.OK\nto\n" + source.target() +
                                               "/VVOR.OK\n\nThe file does not exist."));
    EXPECT_FALSE(base::fileExists(source.target() + "/results/gw.dbf")) << "nothing after the error";

    Source blocked;
    blocked.folder.write("Group/A/results", "a file where a folder belongs");
    Recorder second;
    TreeSetup stopped(blocked.path, blocked.target(), textsFor(false), second.screen());
    runAll(stopped);
    ASSERT_EQ(second.messages.size(), 1u);
    EXPECT_EQ(second.messages[0],
              "error making directory\n" + blocked.target() + "/results/v\nPart of the path is not a folder.");
}

TEST(Work, AShortenedNameWithAnUmlautIsTheFolderThatTheSettingsName) {
    test::Installation installation("D");
    const std::string source = base::withoutSeparator(installation.folder());
    test::ScratchFolder elsewhere;
    const std::string target = shortenPath(elsewhere.path().string() + "/Gruppe Süd lang");
    ASSERT_EQ(target, elsewhere.path().string() + "/GruppeSü");
    Recorder recorder;
    TreeSetup run(source, target, textsFor(true), recorder.screen());
    runAll(run);
    ASSERT_TRUE(recorder.messages.empty()) << recorder.messages.front();
    EXPECT_THAT(recorder.lines, Contains(target + "/results"));
    const formats::VvorSettings settings = formats::ReadVvor(target + "/");
    EXPECT_EQ(base::resolvePath(settings.path(formats::Path::Results)), target + "/results/");
    EXPECT_TRUE(base::folderExists(settings.path(formats::Path::Results)));
    EXPECT_TRUE(base::fileExists(settings.exchangeFile("GXX")));
    EXPECT_EQ(settings.reportsFolder(), target + "/results/r/");
}

TEST(Work, TheNewTreeOfTheShippedInstallationFindsTheTextsTablesAndPictures) {
    test::Installation installation("D");
    const std::string source = base::withoutSeparator(installation.folder());
    test::ScratchFolder elsewhere;
    const std::string target = elsewhere.path().string() + "/Gruppe";
    Recorder recorder;
    TreeSetup run(source, target, textsFor(true), recorder.screen());
    runAll(run);
    ASSERT_TRUE(recorder.messages.empty()) << recorder.messages.front();
    EXPECT_EQ(recorder.asked, 0);
    const formats::VvorSettings settings = formats::ReadVvor(target + "/");
    EXPECT_TRUE(base::folderExists(settings.textDir())) << settings.textDir();
    EXPECT_TRUE(base::fileExists(settings.file(formats::Path::Tables, "AL5D.DBF")));
    EXPECT_TRUE(base::fileExists(settings.file(formats::Path::Programs, "charset")));
    EXPECT_TRUE(base::folderExists(settings.path(formats::Path::VectorPictures)));
    EXPECT_EQ(base::resolvePath(settings.path(formats::Path::Results)), target + "/results/");
    EXPECT_EQ(base::resolvePath(settings.exchangeFile("GXX")), target + "/ii/GXX");
    EXPECT_TRUE(base::fileExists(settings.exchangeFile("GXX")));
    EXPECT_TRUE(base::fileExists(target + "/results/gw.dbf"));
    EXPECT_EQ(settings.languageCode, "D");
    // Results, reports and value histories go into the new tree; persons and their series stay in the installation.
    using formats::Path;
    const std::pair<std::string, std::string> files[] = {
        {settings.file(Path::Results, "R\\K12.REP"), target + "/results/R/K12.REP"},
        {settings.file(Path::Results, "v\\10"), target + "/results/v/10"},
        {settings.file(Path::PersonCodes, "K12"), installation.path("codes/K12")},
        {settings.file(Path::Series, "PS\\K12"), installation.path("series/PS/K12")},
    };
    for (const auto& [file, where] : files) EXPECT_EQ(base::resolvePath(file), base::resolvePath(where));
}

TEST(Work, EveryFolderThatTheSettingsAndTheListNameIsSpeltAsItIsMade) {
    test::Installation installation("D");
    test::ScratchFolder elsewhere;
    const std::string target = elsewhere.path().string() + "/Gruppe";
    Recorder recorder;
    TreeSetup run(base::withoutSeparator(installation.folder()), target, textsFor(true), recorder.screen());
    runAll(run);
    ASSERT_TRUE(recorder.messages.empty()) << recorder.messages.front();
    // Read as they stand, only the separators turned: a file system that tells the cases apart finds each.
    const auto spelt = [](const std::string& path) { return fs::path(base::replace(path, "\\", "/")); };
    for (const char* name : {"VVOR", "VVOR.OK"}) {
        std::vector<std::string> lines = base::splitLines(base::readFile(target + "/" + name));
        for (std::string& line : lines) line = base::decode(line, base::CodePage::Oem850);
        for (int line = firstDirectoryLine - 1; line < firstDirectoryLine - 1 + 10; ++line)
            EXPECT_TRUE(fs::is_directory(spelt(lines.at(line)))) << name << ' ' << lines.at(line);
        const std::string reports = lines.at(firstDirectoryLine - 1 + 13);
        EXPECT_EQ(reports, target + "/results/r/*") << name;
    }
    for (const std::string& line : recorder.lines) {
        if (line.starts_with("Outport:")) {
            EXPECT_TRUE(fs::is_directory(spelt(line.substr(15)).parent_path())) << line;
        }
    }
    // A report that the main program writes through these settings lands in the folder that was made, under the
    // name that its "Output:" line and its messages give.
    const formats::VvorSettings settings = formats::ReadVvor(target + "/");
    const std::string report = base::replace(settings.path(formats::Path::ReportTarget), "*", "K12.REP");
    base::appendFile(report, "report\r\n");
    EXPECT_TRUE(fs::is_regular_file(spelt(report))) << report;
    EXPECT_THAT(base::listFiles(target + "/results/r"), ElementsAre("K12.REP"));
}

/// The windows, with the message boxes answered by the test.
class Windows : public testing::Test {
protected:
    Windows() {
        test::startWidgets();
        platform::qt::ensureApplication();
    }
    void make(const std::string& target, bool german = true) {
        window = std::make_unique<MainDialog>(textsFor(german), StartPaths{.source = source.path, .target = target});
        window->prompts.tell = [this](const std::string& title, const std::string& message) {
            told.push_back(title + ": " + message);
            targetWhenTold = window->target().text().toStdString();
        };
        window->prompts.yesNo = [](const std::string&, const std::string&) { return false; };
        window->show();
    }
    /// Presses OK; when the work comes up, lets it run and presses its button once it is done.
    std::vector<std::string> okAndRun() {
        std::vector<std::string> lines;
        QTimer timer;
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* work = dynamic_cast<WorkDialog*>(QApplication::activeModalWidget());
            if (!work || !work->finished()) return;
            for (int row = 0; row < work->list().count(); ++row)
                lines.push_back(work->list().item(row)->text().toStdString());
            EXPECT_EQ(work->button().text().toStdString(), "Weiter");
            QTest::mouseClick(&work->button(), Qt::LeftButton);
        });
        timer.start();
        QTest::mouseClick(&window->ok(), Qt::LeftButton);
        return lines;
    }

    Source source;
    std::unique_ptr<MainDialog> window;
    std::vector<std::string> told;
    std::string targetWhenTold;
};

TEST_F(Windows, ItsQuestionIsAnsweredByTheUnderlinedLetterAloneInEitherLanguage) {
    for (const auto& [german, yes, yesLetter] : {std::tuple{true, "Ja", 'j'}, std::tuple{false, "Yes", 'y'}}) {
        SCOPED_TRACE(yes);
        // The main window sets the language of the toolkit's buttons.
        make(source.path, german);
        test::ModalSteps answers;
        for (const char letter : {yesLetter, 'n'}) {
            answers.will([letter, caption = QString("&") + yes](QWidget& box) {
                test::typeUnderlinedLetter(box, caption, letter);
            });
        }
        const Prompts prompts = standardPrompts(window.get());
        EXPECT_TRUE(prompts.yesNo("dirsetup", "Rewrite?"));
        EXPECT_FALSE(prompts.yesNo("dirsetup", "Rewrite?"));
    }
}

TEST_F(Windows, OkRunsTheWorkThroughItsWindow) {
    make(source.target());
    const std::vector<std::string> lines = okAndRun();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "angelegt wird...");
    EXPECT_EQ(lines.back(), "Erledigt");
    EXPECT_TRUE(base::fileExists(source.target() + "/VVOR"));
    EXPECT_TRUE(told.empty());
}

TEST_F(Windows, TheTwoFoldersAreCheckedBeforeTheWorkStarts) {
    // Other spellings of the source: in other letter case, and through a link.
    fs::create_directory_symlink(source.path, source.folder.path() / "link");
    for (const std::string& target :
         {source.folder.path().string() + "/INST", source.folder.path().string() + "/link"}) {
        told.clear();
        make(target);
        QTest::mouseClick(&window->ok(), Qt::LeftButton);
        EXPECT_THAT(told, ElementsAre("Dirsetup: Unzulässiges Ziel!")) << target;
    }

    told.clear();
    window->source().setText(QString::fromStdString(source.folder.path().string()));
    QTest::mouseClick(&window->ok(), Qt::LeftButton);
    EXPECT_THAT(told, ElementsAre("Dirsetup: kein VELMORA auf " + source.folder.path().string() + "!\""));

    told.clear();
    window->source().setText(QString::fromStdString(source.path));
    window->target().setText(QString::fromStdString(source.folder.path().string() + "/Neue Gruppe"));
    const std::vector<std::string> lines = okAndRun();
    EXPECT_THAT(told, ElementsAre("Dirsetup: Zielpfad wurde gekürzt"));
    EXPECT_EQ(targetWhenTold, source.folder.path().string() + "/NeueGrup") << "the path behind the message";
    EXPECT_EQ(window->target().text().toStdString(), source.folder.path().string() + "/NeueGrup");
    EXPECT_TRUE(base::fileExists(source.folder.path().string() + "/NeueGrup/VVOR.OK"));
}

TEST_F(Windows, AFolderTypedInAnotherCaseIsWrittenEverywhereAsItIsSpeltOnTheDrive) {
    const std::string parent = source.folder.path().string();
    const std::string group = parent + "/Gruppe";
    {
        Recorder first;
        TreeSetup run(source.path, group, textsFor(true), first.screen());
        runAll(run);
        ASSERT_TRUE(first.messages.empty()) << first.messages.front();
    }
    // The data folder set up before, typed in capitals with a blank after; the installation in other letters too.
    base::createFolder(parent + "/Alt");
    for (const auto& [typedSource, typedTarget, made] :
         {std::tuple{parent + "/INST", parent + "/GRUPPE ", group},
          std::tuple{parent + "/Inst/", parent + "/gruppe/NEU", group + "/NEU"},
          std::tuple{parent + "/iNsT", parent + "/ALT/Neue Gruppe", parent + "/Alt/NeueGrup"}}) {
        SCOPED_TRACE(typedTarget);
        told.clear();
        window.reset();
        make(typedTarget);
        window->source().setText(QString::fromStdString(typedSource));
        const std::vector<std::string> lines = okAndRun();
        for (const std::string& message : told) EXPECT_EQ(message, "Dirsetup: Zielpfad wurde gekürzt");
        EXPECT_EQ(window->source().text().toStdString(), source.path);
        EXPECT_EQ(window->target().text().toStdString(), made);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "Erledigt");
        // Every path that the list and the settings name, letter for letter as the drive has it.
        for (const std::string& line : lines) {
            EXPECT_FALSE(base::contains(line, "GRUPPE") || base::contains(line, "gruppe") ||
                         base::contains(line, "INST") || base::contains(line, "/Inst") ||
                         base::contains(line, "iNsT") || base::contains(line, "ALT"))
                << line;
        }
        if (made == group) {
            for (const char* file : {"/VVOR", "/VVOR.OK", "/ii/GXX", "/results/gw.dbf"})
                EXPECT_THAT(lines, Contains("vorhanden, bleibt: " + group + file)) << file;
        }
        for (const char* name : {"VVOR", "VVOR.OK"}) {
            std::vector<std::string> vvor = base::splitLines(base::readFile(made + "/" + name));
            for (std::string& line : vvor) line = base::decode(line, base::CodePage::Oem850);
            EXPECT_EQ(vvor.at(9), source.path + "/") << name;
            EXPECT_EQ(vvor.at(10), source.path + "/ll\\") << name;
            EXPECT_EQ(vvor.at(12), made + "/results/") << name;
            EXPECT_EQ(vvor.at(18), made + "/ii/") << name;
            EXPECT_EQ(vvor.at(22), made + "/results/r/*") << name;
            for (const int line : {9, 12, 18})
                EXPECT_TRUE(fs::is_directory(base::replace(vvor.at(line), "\\", "/"))) << name << ' ' << vvor.at(line);
        }
    }
    EXPECT_THAT(base::listFolders(parent), ElementsAre("Alt", "Gruppe", "inst"));
}

/// Does `act` on the next modal dialog of type T, from the event loop.
template <class T>
void onNextDialog(QTimer& timer, std::function<void(T&)> act) {
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&timer, act] {
        if (auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget())) {
            timer.stop();
            act(*dialog);
        }
    });
    timer.start();
}

TEST_F(Windows, ANameWithLettersThatTheSettingsCannotHoldIsRefusedWithThemNamed) {
    const std::string parent = source.folder.path().string();
    base::createFolder(parent + "/Łoś");
    make(parent + "/GrŁodz");
    const auto refusal = [](const std::string& letters, const std::string& path) {
        return "Dirsetup: Die Dateien des Programms können diese Zeichen des Pfads nicht aufnehmen: " + letters + "\n" +
               path + "\nBitte wählen Sie einen Pfad ohne diese Zeichen.";
    };
    // A work that starts anyway is closed at once, so that the test tells of it rather than waiting.
    QTimer closesWork;
    bool workStarted = false;
    closesWork.setInterval(1);
    QObject::connect(&closesWork, &QTimer::timeout, [&] {
        if (auto* work = dynamic_cast<WorkDialog*>(QApplication::activeModalWidget())) {
            workStarted = true;
            work->reject();
        }
    });
    closesWork.start();
    for (const auto& [typed, letters] : std::vector<std::pair<std::string, std::string>>{{parent + "/GrŁodz", "Ł"},
                                                                                         {parent + "/Łódź €", "Ł ź €"},
                                                                                         {parent + "/Łoś/neu", "Ł ś"},
                                                                                         {parent + "/a\"b;c", "\""}}) {
        told.clear();
        window->target().setText(QString::fromStdString(typed));
        QTest::mouseClick(&window->ok(), Qt::LeftButton);
        EXPECT_THAT(told, ElementsAre(refusal(letters, typed))) << "and nothing of a shortening";
        EXPECT_EQ(window->target().text().toStdString(), typed) << "the name stays as typed";
    }
    closesWork.stop();
    EXPECT_FALSE(workStarted);
    EXPECT_THAT(base::listFolders(parent), ElementsAre("inst", "Łoś"));
    EXPECT_THAT(base::listFolders(parent + "/Łoś"), testing::IsEmpty());

    told.clear();
    window.reset();
    make(parent + "/GrLodz/");
    const std::vector<std::string> lines = okAndRun();
    EXPECT_THAT(told, testing::IsEmpty()) << "a closing separator shortens nothing";
    EXPECT_EQ(window->target().text().toStdString(), parent + "/GrLodz");
    EXPECT_TRUE(base::fileExists(parent + "/GrLodz/VVOR"));

    told.clear();
    window.reset();
    make(parent + "/Łoś/neu", false);
    QTest::mouseClick(&window->ok(), Qt::LeftButton);
    EXPECT_THAT(told, ElementsAre("Dirsetup: The suite's files cannot hold these characters of the path: Ł ś\n" +
                                  parent + "/Łoś/neu\nPlease choose a path without them."));
}

TEST_F(Windows, AFailedStepNamesTheFileAndTheCauseInTheWindowsLanguage) {
    struct Case {
        bool german;
        const char *missing, *notAFolder, *full;
    };
    for (const Case& language :
         {Case{true, "Die Datei ist nicht vorhanden.", "Ein Teil des Pfads ist kein Ordner.",
               "Der Datenträger ist voll."},
          Case{false, "The file does not exist.", "Part of the path is not a folder.", "The drive is full."}}) {
        SCOPED_TRACE(language.german);
        const std::string target = source.target();
        // Each run stops at its step, and the work's window closes itself.
        base::renameFile(source.path + "/VVOR.OK", source.path + "/VVOR.OK.away");
        told.clear();
        make(target, language.german);
        QTest::mouseClick(&window->ok(), Qt::LeftButton);
        EXPECT_THAT(told, ElementsAre("dirsetup: error copying\n" + source.path + "/VVOR.OK\nto\n" + target +
                                      "/VVOR.OK\n\n" + language.missing));
        base::renameFile(source.path + "/VVOR.OK.away", source.path + "/VVOR.OK");

        fs::remove_all(target);
        source.folder.write("Group/A/results", "a file where a folder belongs");
        told.clear();
        QTest::mouseClick(&window->ok(), Qt::LeftButton);
        EXPECT_THAT(told,
                    ElementsAre("dirsetup: error making directory\n" + target + "/results/v\n" + language.notAFolder));
        fs::remove_all(target);

        // The drive fills after the settings were copied, as they are written again with the new tree's folders.
        base::setFileFault([writes = 0](base::FileChange change, const std::string& path, std::int64_t& room) mutable {
            const size_t name = path.find("/Group/A/.VVOR.");
            if (change != base::FileChange::Write || name == std::string::npos || !std::isdigit(path[name + 15]))
                return 0;
            if (++writes == 1) return 0;
            room = 0;
            return ENOSPC;
        });
        told.clear();
        QTest::mouseClick(&window->ok(), Qt::LeftButton);
        base::setFileFault(nullptr);
        EXPECT_THAT(told, ElementsAre("dirsetup: " + target + "/VVOR\n" + language.full));
        fs::remove_all(target);
        window.reset();
    }
}

// The tree's folder may have a name of any length: one that the drive takes is made, a longer one is refused with its
// cause, and so is a relative path where the working folder is gone; the window stays for another.
TEST_F(Windows, ATargetOfAnyNameIsMadeOrRefusedWithItsCauseAndTheWindowStays) {
    for (const size_t length : {236u, 255u, 256u, 300u}) {
        SCOPED_TRACE(length);
        // A new name with a dot keeps its length: only one without is cut to eight letters.
        const std::string target = source.folder.path().string() + "/G." + std::string(length - 2, 'n');
        told.clear();
        make(target);
        if (length <= 255) {
            EXPECT_EQ(okAndRun().back(), "Erledigt");
            EXPECT_THAT(told, ElementsAre());
            EXPECT_THAT(base::readFile(target + "/VVOR"),
                        HasSubstr(base::encode(target + "/results/", base::CodePage::Oem850)));
        } else {
            QTest::mouseClick(&window->ok(), Qt::LeftButton);
            EXPECT_THAT(told, ElementsAre("dirsetup: error making directory\n" + target + "\nDer Name ist zu lang."));
        }
        EXPECT_TRUE(window->isVisible());
    }
    const fs::path before = fs::current_path();
    fs::create_directories(source.folder.path() / "gone");
    fs::current_path(source.folder.path() / "gone");
    fs::remove(source.folder.path() / "gone");
    told.clear();
    make("Gruppe.neu");
    EXPECT_NO_THROW(QTest::mouseClick(&window->ok(), Qt::LeftButton));
    fs::current_path(before);
    EXPECT_THAT(told, ElementsAre("dirsetup: error making directory\nGruppe.neu\nDer Ordner ist nicht vorhanden."));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Windows, TheButtonStopsTheRunBetweenTwoFiles) {
    for (int i = 0; i < 40; ++i) source.folder.write("inst/ii/file" + std::to_string(i), "x");
    make(source.target());
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* work = dynamic_cast<WorkDialog*>(QApplication::activeModalWidget());
        if (!work) return;
        // Stops once the first exchange file has been copied.
        if (base::listFiles(source.target() + "/ii").size() == 1) QTest::mouseClick(&work->button(), Qt::LeftButton);
    });
    timer.start();
    QTest::mouseClick(&window->ok(), Qt::LeftButton);
    EXPECT_EQ(base::listFiles(source.target() + "/ii").size(), 1u);
    EXPECT_FALSE(base::fileExists(source.target() + "/results/gw.dbf"));
}

TEST_F(Windows, TheFolderDialogsCheckTheSourceAndCleanTheTarget) {
    make(source.target());
    QTimer timer;
    onNextDialog<FolderDialog>(timer, [](FolderDialog& dialog) {
        dialog.typed().setText("  Neue Kurse 2027/Gruppe Montag ");
        dialog.confirm();
    });
    QTest::mouseClick(&window->changeTarget(), Qt::LeftButton);
    EXPECT_EQ(window->target().text().toStdString(), fs::current_path().string() + "/NeueKurs/GruppeMo");

    const std::string noInstallation = source.folder.path().string();
    QTimer second;
    onNextDialog<FolderDialog>(second, [&](FolderDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Quelle");
        dialog.choose(noInstallation);
        dialog.confirm();
        EXPECT_TRUE(dialog.isVisible()) << "a folder without settings is refused";
        dialog.choose(source.path);
        dialog.confirm();
    });
    QTest::mouseClick(&window->changeSource(), Qt::LeftButton);
    EXPECT_THAT(told, ElementsAre(": kein VELMORA auf " + noInstallation + "!"));
    EXPECT_EQ(window->source().text().toStdString(), source.path);
}

TEST_F(Windows, TheLanguageDialogOffersGermanFirstAndItsCloseEndsTheProgram) {
    {
        LanguageDialog dialog;
        QTimer timer;
        onNextDialog<LanguageDialog>(timer, [](LanguageDialog& shown) {
            for (auto* button : shown.findChildren<QPushButton*>())
                if (button->text() == "OK") QTest::mouseClick(button, Qt::LeftButton);
        });
        dialog.exec();
        EXPECT_EQ(dialog.german(), true);
    }
    LanguageDialog dialog;
    QTimer timer;
    onNextDialog<LanguageDialog>(timer, [](LanguageDialog& shown) {
        for (auto* button : shown.findChildren<QPushButton*>())
            if (button->text() == "Close") QTest::mouseClick(button, Qt::LeftButton);
    });
    dialog.exec();
    EXPECT_EQ(dialog.german(), std::nullopt);
}

TEST_F(Windows, AMessageShowsAFolderNameThatLooksLikeMarkupAsItIs) {
    const std::string folder = source.folder.path().string() + "/<b>Gruppe</b>";
    MainDialog dialog(textsFor(false), StartPaths{.source = folder, .target = source.target()});
    dialog.show();
    test::ModalSteps steps;
    std::string shown;
    steps.will([&](QWidget& box) {
        const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        shown = label->text().toStdString();
        qobject_cast<QMessageBox*>(&box)->done(QMessageBox::Ok);
    });
    test::pressButton(dialog, "OK");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, 5000));
    EXPECT_EQ(shown, "There is no VELMORA on " + folder + "!\"");
}

TEST_F(Windows, AMessageShowsALongPathWholeOnASmallScreen) {
    const QSize small(1024, 768);
    const std::string folder = source.folder.path().string() + "/" + std::string(40, 'k') + "/" + std::string(250, 'n');
    MainDialog dialog(textsFor(false), StartPaths{.source = folder, .target = source.target()});
    ASSERT_TRUE(test::showOnScreen(dialog, small, false));
    test::ModalSteps steps;
    std::string told;
    steps.will(test::readsWholeMessage(told, small));
    test::pressButton(dialog, "OK");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !told.empty(); }, 5000));
    EXPECT_EQ(told, "There is no VELMORA on " + folder + "!\"");
}

// The toolkit's own buttons, such as those of the questions, speak the window's language.
TEST_F(Windows, TheQuestionsButtonsSpeakTheWindowsLanguage) {
    for (const auto& [german, yes, no] : {std::tuple{true, "&Ja", "&Nein"}, std::tuple{false, "&Yes", "&No"}}) {
        make(source.path + "/target", german);
        QMessageBox box(QMessageBox::Question, "dirsetup", "?", QMessageBox::Yes | QMessageBox::No, window.get());
        EXPECT_EQ(box.button(QMessageBox::Yes)->text().toStdString(), yes);
        EXPECT_EQ(box.button(QMessageBox::No)->text().toStdString(), no);
    }
}

}  // namespace
}  // namespace dirsetup
