#include "main/results/backup.h"

#include <filesystem>
#include <map>

#include "base/error.h"
#include "base/file.h"
#include "base/path.h"
#include "main/reports/kept_report.h"
#include "main/reports/run_report.h"
#include "main/results/definitions.h"
#include "main/results/person_deletion.h"
#include "main/results/result_tables.h"
#include "main/tests/training.h"

namespace hub {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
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

    bool run(const std::vector<std::string>& steps) {
        const auto note = [this](const std::string& line) { log.push_back(line); };
        return runBackupSteps(state, steps, target, {note, [this](auto&) { return overwrites; }});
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

    const std::string target = installation.folder() + "my \"copy\": %3";
    std::vector<std::string> log;
    bool overwrites = false;
};

TEST_F(Backup, TheShippedScriptRestoresTheBytesThatItSaved) {
    reallyRunsPrograms = true;
    WriteGwRecord(state);
    const auto saved = everything();
    ASSERT_TRUE(run(readBackupScript(state, BackupDirection::Save).steps));

    WriteGwRecord(state);
    EXPECT_THAT(DeletePersonData(state, "JM1"), IsEmpty());
    ASSERT_TRUE(run(readBackupScript(state, BackupDirection::Restore).steps));
    EXPECT_EQ(everything(), saved);
    EXPECT_TRUE(installation.has("before-restore-results.tar"));
}

TEST_F(Backup, ARestoreReplacesNothingWithoutASafetyCopyOrFromAnIncompleteBackup) {
    reallyRunsPrograms = true;
    ASSERT_TRUE(run(readBackupScript(state, BackupDirection::Save).steps));
    WriteGwRecord(state);
    const auto present = everything();
    const std::vector<std::string> restore = readBackupScript(state, BackupDirection::Restore).steps;

    const std::string lastSafetyCopy = installation.folder() + "before-restore-series.tar";
    base::createFolder(lastSafetyCopy);
    EXPECT_FALSE(run(restore));
    EXPECT_TRUE(everything() == present);

    std::filesystem::remove(lastSafetyCopy);
    base::writeFile(target + "/velmora-series.tar", "no archive");
    EXPECT_FALSE(run(restore));
    EXPECT_TRUE(everything() == present);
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

TEST_F(Backup, RestoringNeedsASecondSection) {
    installation.writeLines("VBACK", {"%3SAVE", "one"});
    EXPECT_THAT(readBackupScript(state, BackupDirection::Save).proposedFolder, EndsWith("results\\SAVE"));
    EXPECT_THROW(readBackupScript(state, BackupDirection::Restore), base::Error);
}

using PersonDeletion = Backup;

TEST_F(PersonDeletion, TakesOnePersonsFilesAndNamesWhatRemains) {
    auto expected = everything();
    EXPECT_EQ(std::erase_if(expected, [](auto& file) { return base::contains(file.first, "JM1"); }), 4u);
    base::createFolder(installation.path("results/VV/JM1/sub"));
    EXPECT_THAT(DeletePersonData(state, "JM1"), ElementsAre(EndsWith("JM1")));
    EXPECT_EQ(everything(), expected);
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
