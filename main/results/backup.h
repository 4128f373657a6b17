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
RestoreOutcome restoreOutcome(const BackupResult& result);

/// The folders of the results, the person codes and the series that the settings in use name and that no step names,
/// its words expanded as a run expands them, with `folder` for "%1". A step names a folder where one of its words is
/// that folder or the files in it ("*.*"). A script written for the installation's own folders leaves out those that a
/// data folder keeps apart, and the user must know it before it runs and when it has run.
std::vector<formats::Path> foldersLeftOut(const ProgramState& state, const std::vector<std::string>& steps,
                                          const std::string& folder);
/// The question before a save into `folder`: which folders it takes, and which the steps leave out.
std::string saveQuestion(const ProgramState& state, const std::string& folder,
                         const std::vector<formats::Path>& leftOut);

/// Why no restore can be asked for from `folder`: it holds no backup, or one that was cut short. Empty when it holds
/// one.
std::string unrestorableBackup(const ProgramState& state, const std::string& folder, const BackupRecord& record);
/// The question before a restore from `folder`: what is replaced by what, and where the present state is kept.
std::string restoreQuestion(const ProgramState& state, const std::string& folder, const BackupRecord& record,
                            const std::vector<formats::Path>& leftOut);
/// What a restore did, for the dialog's last line, with what stopped it.
std::string restoreOutcomeText(const ProgramState& state, const BackupResult& result, const BackupRecord& record,
                               const std::vector<formats::Path>& leftOut);
/// What a save into `folder` did, with the cause of each step that failed. After a failure it tells whether the folder
/// still holds a backup that can be restored: the one it held before the save, `before`, or none.
std::string saveOutcomeText(const ProgramState& state, const BackupResult& result, const std::string& folder,
                            const BackupRecord& before, const std::vector<formats::Path>& leftOut);

/// Whether the chosen person's code file is there, which a restore may take away.
bool chosenPersonHasCodeFile(const ProgramState& state);
/// After a restore that may have replaced the person codes: the chosen person, whose code file was there before it
/// (`hadCodeFile`), stays chosen as their restored file has them; where the restore took that file away, the guest is
/// chosen, so that no run is stored for a person whom no dialog knows any more. The other programs are handed the
/// person who is chosen now. Returns what the user must be told of it, empty while the person stays.
std::string followRestoredPerson(ProgramState& state, const BackupResult& result, bool hadCodeFile);

/// Puts the program folder for "%0", `folder` for "%1", the results folder for "%3" and the table folder for "%4"; as
/// an extension of the script's forms, the series folder for "%2" and the person codes folder for "%8", the numbers
/// of their paths entries, so that a script saves the folders that the settings in use name, a data folder's too.
std::string ExpandPathTemplate(const ProgramState& state, const std::string& text, const std::string& folder);
/// Runs every step, whether or not the ones before it worked.
BackupResult runBackupSteps(ProgramState& state, const std::vector<std::string>& steps, const std::string& folder,
                            const BackupListener& listener);

}  // namespace hub
