#include "main/results/backup.h"

#include <cstring>
#include <filesystem>
#include <map>

#include "base/error.h"
#include "base/file.h"
#include "base/path.h"
#include "formats/tar_listing.h"
#include "main/reports/kept_report.h"
#include "main/reports/run_report.h"
#include "main/results/definitions.h"
#include "main/results/person_deletion.h"
#include "main/results/result_tables.h"
#include "main/tests/training.h"

namespace hub {
namespace {

using std::filesystem::copy_options;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Backup : public Training {
protected:
    Backup() {
        assumeFinishedRun();
        base::createFolder(target);
        for (const char* name : {"codes/JM1", "codes/AB", "series/PS/JM1", "results/VV/JM1/2", "results/R/JM1.REP"}) {
            installation.writeBytes(name, name);
        }
    }

    BackupResult runSteps(const std::vector<std::string>& steps) {
        const auto note = [this](const std::string& line) { log.push_back(line); };
        return runBackupSteps(state, steps, target, {note, [this](auto&) { return overwrites; }});
    }
    bool run(const std::vector<std::string>& steps) { return runSteps(steps).succeeded(); }
    RestoreOutcome restore() {
        const std::vector<std::string> steps = readBackupScript(state, BackupDirection::Restore).steps;
        return restoreOutcome(runSteps(steps), planBackup(state, steps, target, BackupDirection::Restore));
    }

    /// Cuts the archive just before the member whose name ends so, as a copy that ran out of room leaves it.
    static void cutBefore(const std::string& archive, const std::string& member) {
        const std::string bytes = base::readFile(archive);
        for (size_t at = 0; at + 512 <= bytes.size() && bytes[at] != 0;) {
            if (std::string(bytes.c_str() + at).ends_with(member)) {
                std::filesystem::resize_file(archive, at);
                return;
            }
            at += 512 + (std::stoul(bytes.substr(at + 124, 12), nullptr, 8) + 511) / 512 * 512;
        }
        FAIL() << member << " is not in " << archive;
    }

    /// The folders' files, and those of the archives put aside, with the folders and files that a restore leaves.
    std::map<std::string, std::string> keptAside() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(installation.folder())) {
            const std::string name = entry.path().filename();
            if (name.starts_with("before-restore") || base::contains(name, ".restoring") ||
                base::contains(name, ".replaced"))
                files[name] = std::filesystem::is_regular_file(entry) ? base::readFile(entry.path().string()) : "";
        }
        return files;
    }

    std::map<std::string, std::string> everything() const {
        std::map<std::string, std::string> files;
        for (const char* folder : {"results", "codes", "series"}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(installation.folder() + folder)) {
                if (entry.is_regular_file()) files[entry.path()] = base::readFile(entry.path().string());
            }
        }
        return files;
    }

    /// The files in `folder` and below it, by their names there.
    static std::map<std::string, std::string> filesIn(const std::string& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(folder)] = base::readFile(entry.path().string());
        }
        return files;
    }

    std::string target = installation.folder() + "my \"copy\": %3";
    std::vector<std::string> log;
    bool overwrites = false;
};

// Before a restore, the person codes of its backup are read from the archive without unpacking it, whichever form tar
// gave it; an archive that is not whole is no list of codes.
TEST_F(Backup, TheCodesOfABackupAreReadFromItsArchiveInEachFormThatTarWrites) {
    reallyRunsPrograms = true;
    const std::string folder = installation.folder() + "codes of ours";
    const std::string longCode(120, 'L');
    for (const std::string& name : {std::string("LS01"), std::string("AB"), longCode,
                                    "sub/" + std::string(90, 'S') + "/" + std::string(20, 'X')}) {
        base::createFolder(base::folderOf(folder + '/' + name));
        base::writeFile(folder + '/' + name, name);
    }
    const std::string archive = target + "/codes.tar";
    for (const std::string format : {"gnu", "posix", "ustar"}) {
        SCOPED_TRACE(format);
        // The older form has no room for a long name that no folder's name can share.
        const bool longNames = format != "ustar";
        if (!longNames) base::removeFile(folder + '/' + longCode);
        ASSERT_TRUE(run({"tar --force-local --format=" + format + " -cf %1codes.tar -C \"" + folder + "\" ."}));
        std::vector<std::string> codes = formats::tarTopFiles(archive);
        std::ranges::sort(codes);
        const std::vector<std::string> expected =
            longNames ? std::vector<std::string>{"AB", longCode, "LS01"} : std::vector<std::string>{"AB", "LS01"};
        EXPECT_EQ(codes, expected);
    }
    std::filesystem::resize_file(archive, 700);
    EXPECT_THROW(formats::tarTopFiles(archive), base::Error) << "cut short";
    base::writeFile(archive, std::string(1024, 'x'));
    EXPECT_THROW(formats::tarTopFiles(archive), base::Error) << "no archive";
}

TEST_F(Backup, AWholeRestoreLeavesTheFoldersExactlyAsAtTheBackupAndThePresentOnesKeptAside) {
    reallyRunsPrograms = true;
    WriteGwRecord(state);
    const auto saved = everything();
    ASSERT_TRUE(run(readBackupScript(state, BackupDirection::Save).steps));

    // Made after the backup: a run, a new person with a report and value history, waiting records, a series.
    WriteGwRecord(state);
    EXPECT_THAT(DeletePersonData(state, "JM1"), IsEmpty());
    for (const char* name : {"codes/NEW", "results/VV/NEW/3", "results/R/NEW.REP", "results/results.waiting",
                             "results/printouts/NEW-20261230-110212.pdf", "series/PS/NEW"}) {
        installation.writeBytes(name, name);
    }
    base::createFolder(installation.path("results/VV/EMPTY"));
    const auto present = everything();

    EXPECT_EQ(restore(), RestoreOutcome::Restored);
    EXPECT_EQ(everything(), saved);
    EXPECT_FALSE(std::filesystem::exists(installation.path("results/VV/EMPTY")));
    const auto aside = keptAside();
    EXPECT_THAT(aside, testing::SizeIs(3)) << "nothing but the three archives of the state before";

    // The archives put aside bring back the state before the restore.
    for (const char* part : {"results", "codes", "series"}) {
        std::filesystem::remove_all(installation.path(part));
        base::createFolder(installation.path(part));
        commands.clear();
        EXPECT_TRUE(run({std::string("tar -xf %0before-restore-") + part + ".tar -C %0" + part}));
    }
    EXPECT_EQ(everything(), present);
}

TEST_F(Backup, ARestoreAfterOneThatWasStoppedBetweenItsRenamesStartsFromTheFolderItHadMovedAway) {
    reallyRunsPrograms = true;
    ASSERT_TRUE(run(readBackupScript(state, BackupDirection::Save).steps));
    const auto saved = everything();
    WriteGwRecord(state);
    const auto present = everything();
    // Stopped after the results folder was moved away, before the unpacked one took its place.
    std::filesystem::rename(installation.path("results"), installation.folder() + "results.replaced");
    installation.writeBytes("results.restoring/GW.DBF", "half unpacked");

    EXPECT_EQ(restore(), RestoreOutcome::Restored);
    EXPECT_EQ(everything(), saved);
    EXPECT_THAT(keptAside(), testing::SizeIs(3));
    std::filesystem::remove_all(installation.path("results"));
    base::createFolder(installation.path("results"));
    EXPECT_TRUE(run({"tar -xf %0before-restore-results.tar -C %3"}));
    EXPECT_EQ(everything(), present);
}

TEST_F(Backup, ARestoreFromABackupCutShortOrChangedReplacesNothing) {
    reallyRunsPrograms = true;
    const std::vector<std::string> save = readBackupScript(state, BackupDirection::Save).steps;
    const std::string results = target + "/velmora-results.tar";
    const std::string record = target + "/velmora-backup.txt";
    const struct {
        const char* fault;
        std::function<void()> make;
    } faults[] = {
        {"cut at a file boundary", [&] { cutBefore(results, "SW.DBF"); }},
        {"older backup cut at a file boundary",
         [&] {
             std::filesystem::remove(record);
             cutBefore(results, "SW.DBF");
         }},
        {"older backup cut inside a file",
         [&] {
             std::filesystem::remove(record);
             std::filesystem::resize_file(results, std::filesystem::file_size(results) - 5000);
         }},
        {"archive missing", [&] { std::filesystem::remove(target + "/velmora-series.tar"); }},
        {"archive of another backup",
         [&] { std::filesystem::copy_file(results, target + "/velmora-codes.tar", copy_options::overwrite_existing); }},
        {"record cut short", [&] { base::writeFile(record, base::readFile(record).substr(0, 120)); }},
        {"every archive whole, cut short before its record",
         [&] {
             std::filesystem::remove(record);
             base::writeFile(target + "/velmora-backup.unfinished", "");
         }},
    };
    for (const auto& [fault, make] : faults) {
        ASSERT_TRUE(run(save)) << fault;
        make();
        WriteGwRecord(state);
        installation.writeBytes("results/R/NEW.REP", fault);
        const auto present = everything();
        EXPECT_EQ(restore(), RestoreOutcome::BackupIncomplete) << fault;
        EXPECT_TRUE(everything() == present) << fault;
        EXPECT_THAT(keptAside(), IsEmpty()) << fault;
    }
}

TEST_F(Backup, ARestoreReplacesNothingWithoutASafetyCopyOrIntoTheBackupsOwnFolder) {
    reallyRunsPrograms = true;
    ASSERT_TRUE(run(readBackupScript(state, BackupDirection::Save).steps));
    WriteGwRecord(state);
    const auto present = everything();

    // A folder in the way of the last safety copy, which is written under a name of its own until all are whole.
    const std::string lastSafetyCopy = installation.folder() + "before-restore-series.tar.new";
    base::createFolder(lastSafetyCopy);
    EXPECT_EQ(restore(), RestoreOutcome::NotPutAside);
    EXPECT_TRUE(everything() == present);
    std::filesystem::remove(lastSafetyCopy);

    // A restore that replaced the results folder would take with it the backup that lies in it.
    const std::string inside = target;
    target += "/inner";
    base::createFolder(target);
    ASSERT_TRUE(run(readBackupScript(state, BackupDirection::Save).steps));
    settings.path(formats::Path::Results) = inside + "/";
    base::writeFile(inside + "/GW.DBF", "present");
    EXPECT_EQ(restore(), RestoreOutcome::FoldersOverlap);
    EXPECT_EQ(base::readFile(inside + "/GW.DBF"), "present");
    EXPECT_TRUE(std::filesystem::exists(target + "/velmora-results.tar"));
}

// A restore unpacks each folder beside itself and moves the present one aside there, under names made from the
// folder's: a data folder of any name that the drive takes is restored all the same, and nothing stays beside it.
TEST_F(Backup, ADataFolderOfAnyNameThatTheDriveTakesIsRestored) {
    reallyRunsPrograms = true;
    for (const size_t length : {236u, 246u, 255u}) {
        SCOPED_TRACE(length);
        const std::string results = installation.folder() + std::string(length, 'r');
        std::filesystem::copy(installation.path("results"), results, copy_options::recursive);
        settings.path(formats::Path::Results) = results + "/";
        ASSERT_TRUE(run(readBackupScript(state, BackupDirection::Save).steps));
        base::writeFile(results + "/VV/JM1/2", "changed after the backup");

        EXPECT_EQ(restore(), RestoreOutcome::Restored) << base::join(log, "\n");
        EXPECT_EQ(base::readFile(results + "/VV/JM1/2"), "results/VV/JM1/2");
        std::vector<std::string> beside = base::listFolders(installation.folder(), "*");
        std::erase_if(beside, [](const std::string& name) { return name.find_first_not_of('r') != std::string::npos; });
        EXPECT_EQ(beside.size(), length == 236u ? 1u : length == 246u ? 2u : 3u) << "no folder but the data folders";
        auto aside = keptAside();
        std::erase_if(aside, [](const auto& kept) { return base::contains(kept.first, ".tar.~"); });
        EXPECT_THAT(aside, testing::SizeIs(3)) << "the three archives of the state before, and nothing else";
        log.clear();
    }
}

TEST_F(Backup, APutAsideThatFillsTheDriveLeavesTheEarlierOneUnderItsName) {
    reallyRunsPrograms = true;
    ASSERT_TRUE(run(readBackupScript(state, BackupDirection::Save).steps));
    ASSERT_EQ(restore(), RestoreOutcome::Restored);
    const auto aside = keptAside();
    ASSERT_THAT(aside, testing::SizeIs(3));
    // Made since: a run, and a series larger than the room left, so that its archive, the last, is cut short.
    WriteGwRecord(state);
    const size_t room =
        std::max(aside.at("before-restore-results.tar").size(), aside.at("before-restore-codes.tar").size()) + 20480;
    installation.writeBytes("series/PS/LARGE", std::string(room, 's'));
    const auto present = everything();

    driveRoom = room;
    EXPECT_EQ(restore(), RestoreOutcome::NotPutAside);
    driveRoom.reset();
    EXPECT_EQ(keptAside(), aside) << "none cut short under its name, none renamed, nothing left beside them";
    EXPECT_EQ(everything(), present);
}

TEST_F(Backup, ASaveThatFillsTheDriveKeepsTheEarlierBackupAsItWasUntilAWholeOneTakesItsPlace) {
    reallyRunsPrograms = true;
    const std::vector<std::string> save = readBackupScript(state, BackupDirection::Save).steps;
    ASSERT_TRUE(run(save));
    const auto earlier = filesIn(target);
    const auto saved = everything();
    // Made since: a run, and a series larger than the room left, so that its archive, the last, is cut short.
    const auto makeNewData = [&] {
        WriteGwRecord(state);
        const size_t room =
            std::max(earlier.at("velmora-results.tar").size(), earlier.at("velmora-codes.tar").size()) + 20480;
        installation.writeBytes("series/PS/LARGE", std::string(room, 's'));
        return room;
    };
    driveRoom = makeNewData();
    const BackupResult result = runSteps(save);
    driveRoom.reset();
    ASSERT_THAT(result.failures, testing::SizeIs(1));
    EXPECT_THAT(result.failures[0].cause, HasSubstr(target + "/velmora-series.tar"));
    EXPECT_THAT(result.failures[0].cause, HasSubstr(std::strerror(EFBIG)));
    EXPECT_EQ(filesIn(target), earlier) << "none replaced, nothing left beside them";
    EXPECT_FALSE(readBackupRecord(target).unfinished);
    EXPECT_EQ(restore(), RestoreOutcome::Restored);
    EXPECT_EQ(everything(), saved);

    // With room, the new backup takes the place of the earlier one, which is kept under numbered names.
    makeNewData();
    const auto present = everything();
    ASSERT_TRUE(run(save));
    auto now = filesIn(target);
    for (const auto& [name, bytes] : earlier) {
        EXPECT_EQ(now[name + ".~1~"], bytes) << name;
        now.erase(name + ".~1~");
    }
    EXPECT_THAT(now, ElementsAre(testing::Key("velmora-backup.txt"), testing::Key("velmora-codes.tar"),
                                 testing::Key("velmora-results.tar"), testing::Key("velmora-series.tar")));
    EXPECT_NE(now["velmora-backup.txt"], earlier.at("velmora-backup.txt"));
    WriteGwRecord(state);
    EXPECT_EQ(restore(), RestoreOutcome::Restored);
    EXPECT_EQ(everything(), present);
}

TEST_F(Backup, ASaveThatCannotWriteItsArchivesOrRecordFailsWithItsCauseAndLeavesTheFolderAsItWas) {
    reallyRunsPrograms = true;
    const std::vector<std::string> save = readBackupScript(state, BackupDirection::Save).steps;
    // A folder in the way stands for a drive that refuses the file; over a whole backup, too, which stays restorable.
    for (const bool overWholeOne : {false, true}) {
        for (const char* blocked : {"velmora-codes.tar.new", "velmora-backup.txt.new"}) {
            std::filesystem::remove_all(target);
            base::createFolder(target);
            if (overWholeOne) {
                ASSERT_TRUE(run(save));
            }
            const auto saved = everything();
            const auto before = filesIn(target);
            base::createFolder(target + "/" + blocked + "/x");
            WriteGwRecord(state);
            const BackupResult result = runSteps(save);
            ASSERT_THAT(result.failures, testing::SizeIs(1)) << blocked;
            EXPECT_THAT(result.failures[0].cause, HasSubstr(target + "/" + blocked)) << blocked;
            EXPECT_THAT(result.failures[0].cause, HasSubstr(std::strerror(EISDIR))) << blocked;
            EXPECT_THAT(log.back(), HasSubstr(result.failures[0].cause)) << "in the list of steps";
            EXPECT_THAT(installation.errorLog().back(), HasSubstr(std::strerror(EISDIR)));
            EXPECT_EQ(filesIn(target), before) << blocked;
            EXPECT_FALSE(readBackupRecord(target).unfinished) << blocked;
            std::filesystem::remove_all(target + "/" + blocked);
            EXPECT_EQ(restore(), overWholeOne ? RestoreOutcome::Restored : RestoreOutcome::BackupIncomplete) << blocked;
            if (overWholeOne) {
                EXPECT_EQ(everything(), saved) << blocked;
            }
        }
    }
}

TEST_F(Backup, ASaveIntoAFolderThatItTakesWritesNothing) {
    reallyRunsPrograms = true;
    const std::vector<std::string> save = readBackupScript(state, BackupDirection::Save).steps;
    for (const char* inside : {"results/bk", "codes", "series/PS/bk/"}) {
        target = installation.path(inside);
        base::createFolder(target);
        const auto before = everything();
        const BackupResult result = runSteps(save);
        ASSERT_THAT(result.failures, testing::SizeIs(1)) << inside;
        EXPECT_EQ(result.failures[0].exitCode, 5) << inside;
        EXPECT_THAT(result.failures[0].cause, HasSubstr("lies inside")) << inside;
        EXPECT_EQ(everything(), before) << inside;
    }
}

TEST_F(Backup, EveryFailedStepIsNamedAndTheRestStillRuns) {
    reallyRunsPrograms = true;
    EXPECT_FALSE(run({"false", "copy %3missing %1x", "no-such-program", "COPY %3gw.dbf %1GW.DBF"}));
    const auto failed = StartsWith(state.texts[LanguageText::stepFailed]);
    EXPECT_THAT(log, ElementsAre("false", failed, StartsWith("copy "), failed, "no-such-program", failed,
                                 EndsWith(target + "/GW.DBF")));
    EXPECT_EQ(base::readFile(target + "/GW.DBF"), installation.readBytes("results/GW.DBF"));
}

TEST_F(Backup, FilesInTheTargetAreReplacedOnlyWithConsent) {
    base::writeFile(target + "/GW.DBF", "old");
    base::writeFile(target + "/BB.lzh", "old");
    const std::vector<std::string> steps{"XCOPY %3GW.DBF %1GW.DBF", "LHA.EXE a %1BB", "COPY %3EW.DBF %3ew.dbf"};
    EXPECT_TRUE(run(steps));
    EXPECT_THAT(log, IsEmpty());

    overwrites = true;
    EXPECT_TRUE(run(steps));
    EXPECT_NE(base::readFile(target + "/GW.DBF"), "old");
    EXPECT_THAT(commands.at(0).arguments, ElementsAre("a", target + "/BB"));
}

TEST_F(Backup, AStepTakesTheCodesOrSeriesByTheirPlaceholdersTheirNamesOrAllTheirFiles) {
    using formats::Path;
    const std::string home = base::withoutSeparator(installation.folder());
    EXPECT_EQ(ExpandPathTemplate(state, "%8JM1 %2PS", target), home + "/codes/JM1 " + home + "/series/PS");
    const std::vector<Path> none, codes{Path::PersonCodes}, both{Path::PersonCodes, Path::Series},
        results{Path::Results}, resultsAndCodes{Path::Results, Path::PersonCodes},
        all{Path::Results, Path::PersonCodes, Path::Series};
    const struct {
        std::vector<std::string> steps;
        std::vector<Path> installation;
        std::vector<Path> dataFolder;
    } cases[] = {
        {{"sh %0save.sh %1 %3 %8 %2"}, none, none},
        {{"sh %0save.sh %1 %3 %0codes %0series"}, none, codes},
        {{"XCOPY %0CODES\\*.* %1", "tar -cf %1s.tar %0Series/"}, results, resultsAndCodes},
        {{"COPY %8JM1 %1JM1", "tar -cf %1s.tar %0series/PS"}, all, all},
        {{"COPY %3GW.DBF %1GW.DBF", "LHA.EXE a %1BB %3*.*"}, both, both},
    };
    const std::string own = settings.path(Path::PersonCodes);
    for (const auto& [steps, installationLeaves, dataFolderLeaves] : cases) {
        settings.path(Path::PersonCodes) = own;
        EXPECT_EQ(foldersLeftOut(state, steps, target), installationLeaves) << steps[0];
        // A data folder with codes of its own.
        settings.path(Path::PersonCodes) = installation.folder() + "group/codes/";
        EXPECT_EQ(foldersLeftOut(state, steps, target), dataFolderLeaves) << steps[0];
    }
}

// The question may not name a folder as taken that no step takes, even where the steps take none of them.
TEST_F(Backup, TheQuestionsOfAScriptThatTakesNoneOfTheFoldersNameThemAllAsLeftOut) {
    using formats::Path;
    const std::vector<Path> all{Path::Results, Path::PersonCodes, Path::Series};
    const BackupPlan plan = planBackup(state, {"echo %1"}, target, BackupDirection::Restore);
    ASSERT_EQ(plan.leftOut, all);
    const std::string home = base::withoutSeparator(installation.folder());
    const std::string leftOut = "The steps of the script\n" + home + "/VBACK\nleave out the results in the folder\n" +
                                home + "/results\nand the person codes in the folder\n" + home +
                                "/codes\nand the series in the folder\n" + home + "/series\n";
    EXPECT_EQ(saveQuestion(state, target, plan), "The backup in the folder\n" + target +
                                                     "\ntakes none of the folders that the settings name.\n\n" +
                                                     leftOut + "The backup will not hold them.\n\nMake the backup?");
    const BackupRecord record{.made = base::DateTime{.year = 2025, .month = 3, .day = 4, .hour = 9, .minute = 15},
                              .recorded = true,
                              .found = true};
    // Steps of the user's own: the record in the folder is not theirs.
    EXPECT_EQ(restoreQuestion(state, target, record, plan),
              "The backup in the folder\n" + target +
                  "\nwill be restored.\n\nThese steps are not the suite's own restore: the suite cannot check this "
                  "backup before they run, and no copy of the present state is kept.\n\n" +
                  leftOut + "The restore will not put them back.\n\nRestore the backup?");
    EXPECT_EQ(saveOutcomeText(state, BackupResult{}, target, record, plan),
              "All steps have run.\n\n" + leftOut + "This backup does not hold them.");
}

TEST_F(Backup, RestoringNeedsASecondSection) {
    installation.writeLines("VBACK", {"%3SAVE", "one"});
    EXPECT_THAT(readBackupScript(state, BackupDirection::Save).proposedFolder, EndsWith("results\\SAVE"));
    EXPECT_THROW(readBackupScript(state, BackupDirection::Restore), base::Error);
}

using PersonDeletion = Backup;

TEST_F(PersonDeletion, TakesOnePersonsFilesAndNamesWhatRemains) {
    auto expected = everything();
    const std::string codeFile = installation.path("codes/JM1");
    // The code file stays while the personal folder does, so that the person can still be reached.
    EXPECT_EQ(std::erase_if(expected,
                            [&](auto& file) { return base::contains(file.first, "JM1") && file.first != codeFile; }),
              3u);
    base::createFolder(installation.path("results/VV/JM1/sub"));
    EXPECT_THAT(DeletePersonData(state, "JM1"), ElementsAre(EndsWith("JM1")));
    EXPECT_EQ(everything(), expected);

    std::filesystem::remove(installation.path("results/VV/JM1/sub"));
    EXPECT_THAT(DeletePersonData(state, "JM1"), IsEmpty());
    expected.erase(codeFile);
    EXPECT_EQ(everything(), expected);
    EXPECT_FALSE(base::folderExists(installation.path("results/VV/JM1")));
}

TEST_F(PersonDeletion, TakesThePersonsPrintoutsWhereverTheyLieAndNoOneElses) {
    // In the installation, and in a data folder, whose reports folder is spelt in lower case.
    for (const std::string& results : {std::string("results/"), std::string("group/results/")}) {
        settings.path(formats::Path::Results) = installation.folder() + results;
        settings.path(formats::Path::ReportTarget) =
            installation.folder() + results + (results == "results/" ? "R/*" : "r/*");
        const std::string reports = results + (results == "results/" ? "R/" : "r/");
        const std::vector<std::string> gone{results + "printouts/JM1-20261230-110212.pdf",
                                            results + "printouts/jm1-20261230-110212-2.pdf",
                                            reports + "JM1-20261230-110213.pdf"};
        const std::vector<std::string> kept{results + "printouts/JM10-20261230-110212.pdf",
                                            results + "printouts/AB-20261230-110212.pdf",
                                            results + "printouts/JM1-notes.pdf", reports + "JM10-20261230-110213.pdf",
                                            reports + "JM1X-20261230-110213.pdf"};
        for (const std::string& name : gone) installation.writeBytes(name, "%PDF-1.4\n");
        for (const std::string& name : kept) installation.writeBytes(name, "%PDF-1.4\n");
        EXPECT_THAT(DeletePersonData(state, "JM1"), IsEmpty()) << results;
        for (const std::string& name : gone) EXPECT_FALSE(installation.has(name)) << name;
        for (const std::string& name : kept) EXPECT_TRUE(installation.has(name)) << name;
    }
}

TEST_F(PersonDeletion, TakesThePersonsReportsThatWaitForTheirFileAndTheOneThatWasNotPrinted) {
    {
        // Reports that their files refuse wait aside, one of the person and one of another.
        const ReportAppender saved = std::exchange(reportAppender(), [](const std::string& path, const std::string&) {
            throw base::Error(base::ErrorCode::DiskFull, path);
        });
        OutputReport(state, {});
        state.person.code = "JM10";
        OutputReport(state, {});
        state.person.code = "JM1";
        reportAppender() = saved;
    }
    EXPECT_THAT(DeletePersonData(state, "JM1"), IsEmpty());
    loadInstallation(state);
    EXPECT_FALSE(installation.has("results/R/JM1.REP")) << "brought back by its waiting report";
    EXPECT_TRUE(installation.has("results/R/JM10.REP"));

    // Printed reports: the one that could not be printed lies among the reports.
    settings.path(formats::Path::ReportTarget) = "LPT1:";
    installation.writeBytes("results/R/JM1.REP", "a report that was not printed");
    EXPECT_THAT(DeletePersonData(state, "JM1"), IsEmpty());
    EXPECT_FALSE(installation.has("results/R/JM1.REP"));
    EXPECT_TRUE(installation.has("results/R/JM10.REP"));
}

TEST_F(PersonDeletion, RefusesCodesThatReachOutsideAPerson) {
    const auto before = everything();
    for (const char* code : {"..", ".", "", "..\\R", "*"})
        EXPECT_THAT(DeletePersonData(state, code), ElementsAre(code));
    EXPECT_EQ(everything(), before);
}

}  // namespace
}  // namespace hub
