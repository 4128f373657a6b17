#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "formats/vvor.h"

/// Saving and restoring the results by the script "VBACK", which has one section for each.
namespace hub {

struct ProgramState;
struct BackupPlan;

enum class BackupDirection { Save, Restore };

struct BackupScript {
    std::string proposedFolder;
    std::vector<std::string> steps;
};

/// How a running script talks to the user.
struct BackupListener {
    std::function<void(const std::string& line)> log;
    std::function<bool(const std::string& path)> mayOverwrite;
};

std::string backupScriptPath(const ProgramState& state);
/// Throws base::Error, also when the script lacks the section.
BackupScript readBackupScript(const ProgramState& state, BackupDirection direction);

/// A step that failed.
struct StepFailure {
    /// Its place among the steps, from 0.
    size_t step = 0;
    /// The exit code of its program, or nothing when a copy failed or the program could not be started.
    std::optional<int> exitCode;
    /// What it met, as the copy or the program told it: the last lines of its error output. May be empty.
    std::string cause;
};

/// How the steps of a run ended.
struct BackupResult {
    std::vector<StepFailure> failures;

    bool succeeded() const { return failures.empty(); }
};

/// The message that refuses `folder` as the one to save into or to restore from, because it is or lies inside one of
/// the folders that a backup takes, however it is spelt; empty when it may be used. A backup there would archive
/// itself half-written, and a restore would replace it.
std::string refusedBackupFolder(const ProgramState& state, const std::string& folder, BackupDirection direction);

/// What a backup folder says of itself before a restore from it.
struct BackupRecord {
    /// When the backup was made, from its record or else from the time of its results archive.
    std::optional<base::DateTime> made;
    /// Whether the backup lists the size and checksum of its archives, so that a restore can check them whole.
    bool recorded = false;
    /// Whether the folder holds a backup at all.
    bool found = false;
    /// Whether the save that made it was cut short: it left its mark, which it removes only when the backup is whole.
    bool unfinished = false;
    /// The folder that each archive ("results", "codes", "series") was taken from, where its record names it: those of
    /// an earlier version do not.
    std::map<std::string, std::string> takenFrom;
};
BackupRecord readBackupRecord(const std::string& folder);

/// How the restore script ended. It tells by its exit code why it replaced nothing.
enum class RestoreOutcome {
    Restored,
    /// A partial restore: some folders may hold the backup, others what they held before.
    Incomplete,
    BackupIncomplete = 2,
    NotPutAside = 3,
    NotUnpacked = 4,
    FoldersOverlap = 5,
};
/// Only the suite's own restore tells by its exit code that it replaced nothing; a failed step of the user's own may
/// have replaced anything.
RestoreOutcome restoreOutcome(const BackupResult& result, const BackupPlan& plan);

/// The folders of the results, the person codes and the series that the settings in use name and that no step names,
/// its words expanded as a run expands them, with `folder` for "%1". A step names a folder where one of its words is
/// that folder or the files in it ("*.*"). A script written for the installation's own folders leaves out those that a
/// data folder keeps apart, and the user must know it before it runs and when it has run.
std::vector<formats::Path> foldersLeftOut(const ProgramState& state, const std::vector<std::string>& steps,
                                          const std::string& folder);

/// A folder of results, person codes or series that a step names, so that it takes it into the backup or replaces it.
struct NamedFolder {
    formats::Path kind;
    /// In full, as the user finds it.
    std::string folder;
};

/// What the steps of a section do with the data, as far as their words tell, for the questions before them and the
/// message after them.
struct BackupPlan {
    /// The folders that the settings in use name and that no step names.
    std::vector<formats::Path> leftOut;
    /// Folders that a step names though the settings in use do not: in a data folder, the installation's own, which
    /// an older script takes, and every folder that the suite's scripts are handed.
    std::vector<NamedFolder> beyondSettings;
    /// The step that runs the suite's own restore on the chosen folder, which checks the backup before it replaces
    /// anything and tells by its exit code what it did. Nothing where the steps are the user's own.
    std::optional<size_t> suiteRestore;
    /// The number of steps: where the suite's restore is not the only one, the others may replace data whatever it
    /// did.
    size_t steps = 0;
    /// The archives in which the suite's restore keeps the present state before it replaces anything; empty where no
    /// step keeps a copy.
    std::vector<std::string> keptAside;
};
BackupPlan planBackup(const ProgramState& state, const std::vector<std::string>& steps, const std::string& folder,
                      BackupDirection direction);

/// The question before a save into `folder`: which folders it takes, and which the steps leave out.
std::string saveQuestion(const ProgramState& state, const std::string& folder, const BackupPlan& plan);

/// Why no restore can be asked for from `folder`: it holds no backup, or one that was cut short. Empty when it holds
/// one, and where the steps are the user's own, which the suite cannot check.
std::string unrestorableBackup(const ProgramState& state, const std::string& folder, const BackupRecord& record,
                               const BackupPlan& plan);
/// The question before a restore from `folder`: what is replaced by what, and whether the present state is kept.
std::string restoreQuestion(const ProgramState& state, const std::string& folder, const BackupRecord& record,
                            const BackupPlan& plan);

/// What the host knows of a file or folder, to tell whether it is the same one, as it was, at a later time.
struct FileStamp {
    std::string path;
    bool there = false;
    bool folder = false;
    unsigned long long device = 0, inode = 0, size = 0;
    /// The time of the last write, which an unpacking program sets to that of the file it unpacks, and the time of
    /// the last change, which nothing sets.
    long long modified = 0, changed = 0;

    static FileStamp of(const std::string& path);
    /// A file that nothing has written since, or a folder that is still the one it was, whatever came into it.
    bool unchangedIn(const FileStamp& now) const;
    bool operator==(const FileStamp&) const = default;
};

/// The archives that keep the present state, as they are before a restore, so that its end names only those that it
/// wrote: an earlier restore's, or another data folder's, are not the state before this one.
class KeptCopies {
public:
    explicit KeptCopies(const BackupPlan& plan);
    /// Those that the restore has written since.
    std::vector<std::string> written() const;

private:
    std::vector<FileStamp> before_;
};

/// Files of a person code that no person had, which a restore leaves where they are.
struct LeftPersonFiles {
    std::string code;
    std::vector<std::string> files;
};

/// Why the suite's restore from `folder` may not run: its backup holds persons whose codes no person has now, but whose
/// personal series, folder or report is still there, as New person finds them, in a folder that the restore does not
/// replace, such as the installation's results where a data folder shares its person codes. The restored persons
/// would take those files as their own. Empty where there are none, where the steps are the user's own, and where the
/// archive of the person codes cannot be read, which the restore itself then refuses.
std::string restoredPersonsRefusal(const ProgramState& state, const std::string& folder, const BackupPlan& plan);

/// The persons and the files of their codes as they are before the steps of a restore, whichever steps they are: those
/// of the user's own may bring back any person, and only its end can tell which.
class PersonsBefore {
public:
    PersonsBefore(const ProgramState& state, const BackupPlan& plan);
    /// After the steps: for each code file that they made, the files of its code that were there before them and that
    /// they left as they were, which the restored person now takes.
    std::vector<LeftPersonFiles> leftToRestored() const;

private:
    struct Codes {
        formats::VvorSettings settings;
        std::string vvorDirectory;
        std::vector<std::string> codes;
    };
    std::vector<Codes> codes_;
    std::map<std::string, FileStamp> files_;
};
/// For the end of a restore: each restored code with the files that it took though the restore did not bring them;
/// empty where there are none.
std::string restoredLeftFilesText(const ProgramState& state, const std::vector<LeftPersonFiles>& left);

/// What a restore did, for the dialog's last line, with what stopped it and the copies of the state before it that it
/// wrote, `kept`.
std::string restoreOutcomeText(const ProgramState& state, const BackupResult& result, const BackupRecord& record,
                               const BackupPlan& plan, const std::vector<std::string>& kept);
/// What a save into `folder` did, with the cause of each step that failed. After a failure it tells whether the folder
/// still holds a backup that can be restored: the one it held before the save, `before`, or none.
std::string saveOutcomeText(const ProgramState& state, const BackupResult& result, const std::string& folder,
                            const BackupRecord& before, const BackupPlan& plan);

/// Whether the chosen person's code file is there, which a restore may take away.
bool chosenPersonHasCodeFile(const ProgramState& state);
/// After a restore that may have replaced the person codes: the chosen person, whose code file was there before it
/// (`hadCodeFile`), stays chosen as their restored file has them; where the restore took that file away, the guest is
/// chosen, so that no run is stored for a person whom no dialog knows any more. The other programs are handed the
/// person who is chosen now. Returns what the user must be told of it, empty while the person stays.
std::string followRestoredPerson(ProgramState& state, const BackupResult& result, const BackupPlan& plan,
                                 bool hadCodeFile);

/// Puts the program folder for "%0", `folder` for "%1", the results folder for "%3" and the table folder for "%4"; as
/// an extension of the script's forms, the series folder for "%2" and the person codes folder for "%8", the numbers
/// of their paths entries, so that a script saves the folders that the settings in use name, a data folder's too.
std::string ExpandPathTemplate(const ProgramState& state, const std::string& text, const std::string& folder);
/// Runs every step, whether or not the ones before it worked.
BackupResult runBackupSteps(ProgramState& state, const std::vector<std::string>& steps, const std::string& folder,
                            const BackupListener& listener);

}  // namespace hub
